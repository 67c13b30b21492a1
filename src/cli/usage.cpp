// Help, usage and version texts: the words are the manual's (doc/manual.md), the
// lists the program's own tables.
#include "cli/usage.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "cli/help_lines.h"
#include "cli/output_columns.h"
#include "eto/eto_method.h"

namespace cli {

namespace {

// Counted in characters, not bytes, and applied only by wrapped(). The literal lines of the texts
// below are broken by hand, so a change of this number moves the wrapped parts alone and leaves
// the rest as typed.
constexpr std::size_t kHelpWidth = 79;

// The length in code points, which the wrapping and the column padding use in place of size():
// "MÉTODO" is 7 bytes but 6 characters, and counting bytes would break lines too early and push
// accented names out of their column. It expects valid UTF-8 and takes each code point as one
// screen column, so a combining mark or a double-width character would be miscounted.
std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and add 0; the others start one and add 1. "É"
  // is C3 89: C3 masks to C0 and counts, 89 masks to 80 and does not. The inner parentheses are
  // needed, because != binds tighter than &.
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The words of `text` in lines of at most kHelpWidth characters, each line after the
// first starting with `indent` (the first starts with `lead`).
std::string wrapped(std::string_view lead, std::string_view indent, std::string_view text) {
  // The lead is copied as it is and the first word follows it with no space added, so a lead must
  // bring its own trailing space, as "MÉTODO: " does. An empty text gives the lead alone and a
  // line end.
  std::string out(lead);
  // The characters already on the current line, kept in step with every addition to `out` so that
  // the line never has to be measured again. It restarts from the indent after each break.
  std::size_t column = characters(lead);
  // True while the current line holds only its lead or indent. It does two things: no space is put
  // before the first word, and no break is made before it, so a word too long for any line does
  // not leave an empty line above it.
  bool lineStart = true;
  while (!text.empty()) {
    // Only the space separates words. A line end inside `text` would be taken as part of a word
    // and would not reset the column, so callers pass running text without one.
    const std::size_t end = text.find(' ');
    // For the last word `end` is npos, and substr then takes all that is left. The view points
    // into the caller's characters, so it stays good when `text` is shortened on the next line.
    const std::string_view word = text.substr(0, end);
    // The separating space goes with the word. The last word needs its own case: npos + 1 wraps to
    // 0, nothing would be removed and the loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The 1 is the space that would come before the word. With 70 characters on the line, a word
    // of 8 makes 79 and stays, while one of 9 makes 80 and moves to the next line. Words are never
    // split, so one longer than the room after the indent runs past the width.
    if (!lineStart && column + 1 + characters(word) > kHelpWidth) {
      // The break takes the place of the space between the two words, so a wrapped line carries no
      // blank at its end.
      out += "\n" + std::string(indent);
      column = characters(indent);
      // Set again so that the word about to be added sits right at the indent; without this it
      // would get a space and stand one column too far right.
      lineStart = true;
    }
    // Two spaces in a row in the text yield an empty word between them, which still adds its space
    // here, so doubled spaces inside a line are kept.
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += characters(word);
    // Cleared even when the word was empty, so the word after it is set off by a space and may be
    // moved to a new line.
    lineStart = false;
  }
  // The line end is part of the result, so callers join the pieces without adding one, and a text
  // that follows starts on a fresh line.
  return out + "\n";
}

// Every line of --help and --help columns, in order, from the manual.
constexpr HelpLine kHelpLines[] = {
#include "cli/help_lines.inc"
};

std::string listText(HelpList list) {
  switch (list) {
    case HelpList::methodNames: return eto::methodNameList();
    case HelpList::methodsWithNames: return eto::methodHelpList();
    case HelpList::none: break;
  }
  return "";
}

std::string linesOf(std::initializer_list<HelpPart> parts) {
  std::string text;
  for (const HelpLine& line : kHelpLines) {
    if (std::find(parts.begin(), parts.end(), line.part) == parts.end()) continue;
    if (line.list == HelpList::none) {
      text += line.text;
      continue;
    }
    const std::string_view indent = line.text.substr(0, line.text.find_first_not_of(' '));
    text += wrapped(line.text, indent, listText(line.list) + std::string(line.tail));
  }
  return text;
}

}  // namespace

std::string usageText() { return linesOf({HelpPart::synopsis}); }

std::string helpText() { return linesOf({HelpPart::synopsis, HelpPart::help}); }

std::string columnWords(const OutputColumn& column) {
  // A header that is already the Portuguese name is not named twice.
  std::string words(column.portuguese == column.name ? "" : column.portuguese);
  if (!column.unit.empty()) words += (words.empty() ? "" : ", ") + std::string(column.unit);
  if (!column.meaning.empty()) words += (words.empty() ? "" : ": ") + std::string(column.meaning);
  return words;
}

std::string columnsHelpText() {
  constexpr std::size_t kNameWidth = 24;
  std::string text = linesOf({HelpPart::columns});
  for (const CommandColumns& table : outputColumns()) {
    text += "\n" + std::string(table.command) + "\n" + wrapped("  ", "  ", std::string(table.rows) + ":");
    for (const OutputColumn& column : table.columns) {
      std::string lead = "    " + std::string(column.name);
      lead.append(kNameWidth > characters(lead) ? kNameWidth - characters(lead) : 1, ' ');
      text += wrapped(lead, std::string(kNameWidth, ' '), columnWords(column));
    }
  }
  return text;
}

// SOLANTA_VERSION has to be text, such as a quoted literal, since a bare number could not be added
// to a std::string. Starting from std::string rather than from a literal is what lets the + join
// the parts.
std::string versionText() { return std::string("solanta ") + SOLANTA_VERSION + "\n"; }

}  // namespace cli
