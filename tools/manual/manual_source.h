// doc/manual.md read as blocks: the one source of the man page and of --help.
//
// The manual is Markdown of a small, fixed kind, so that it reads well where it is kept and
// turns into roff and into the help without a Markdown library:
//   # TÍTULO, ## Subtítulo               a section and a subsection of the man page
//   a paragraph                          lines up to a blank line
//   - termo — texto                      a definition (the term before " — "); without " — ",
//                                        a bullet; "  - " one level deeper; items without a
//                                        blank line between them are a compact list
//   an indented paragraph                one more paragraph of the item above it
//   ``` ... ```                          an example, as typed
//   ```ajuda [sinopse] [colunas] [man|exemplo|comando]
//                                        text of --help, line for line (see Block)
//   <!-- ... -->                         a note for the writer; <!-- colunas --> places the
//                                        column tables of the command line
// Inline: `literal` and **bold** in bold, *italic*, and \ before a character that would
// otherwise be markup.
#pragma once

#include <string>
#include <vector>

namespace manual {

struct Block {
  enum class Kind { section, subsection, paragraph, item, example, help, columns };
  Kind kind = Kind::paragraph;
  int depth = 0;                   // item nesting: 0 at the margin; a paragraph's item level + 1
  bool compact = false;            // an item right below the one before it, no blank line
  std::string term;                // an item's term ("" for a bullet)
  std::string text;                // heading, paragraph or item text, lines joined by '\n'
  std::vector<std::string> lines;  // example and help lines, as written
  // Help blocks: `synopsis` is the usage at the head of the help (and the man page's
  // SINOPSE), `columns` the head of --help columns; the man page shows an `inManPage`
  // block too, as filled prose, an `example` block as an example under its title, and a
  // `command` block as the definition its indented paragraphs below continue.
  bool synopsis = false;
  bool columns = false;
  bool inManPage = false;
  bool example = false;
  bool command = false;
  int line = 0;  // where the block starts in the manual, for messages
};

// The blocks of `text`, or throws std::runtime_error naming the line of a fault.
std::vector<Block> readManual(const std::string& text);

// The whole file, or throws std::runtime_error.
std::string readFile(const std::string& path);
// Writes `text` to `path` unless it already holds it (so that an unchanged manual does not
// rebuild what depends on it), or throws std::runtime_error.
void writeFileIfChanged(const std::string& path, const std::string& text);

}  // namespace manual
