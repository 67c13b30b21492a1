// The lines of --help and --help columns, made at build time from the manual
// (doc/manual.md, its ```ajuda blocks) into help_lines.inc.
#pragma once

#include <string_view>

namespace cli {

enum class HelpPart {
  synopsis,  // the usage at the head of --help
  help,      // the rest of --help
  columns,   // the head of --help columns, above the tables
};

// A list the program knows, named in the manual in braces.
enum class HelpList {
  none,
  methodNames,       // {métodos}: penman|pan|...
  methodsWithNames,  // {métodos e nomes}: penman (Penman), pan (Tanque Classe A), ...
};

// One line of help with its end of line; with a list, the line is `text`, the list and
// `tail`, wrapped to the help's width under the line's own indentation.
struct HelpLine {
  HelpPart part;
  std::string_view text;
  HelpList list;
  std::string_view tail;
};

}  // namespace cli
