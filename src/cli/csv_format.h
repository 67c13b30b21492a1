// CSV as the command line reads and writes it: comma with decimal point, or semicolon
// with decimal comma, quoted fields where needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Comma-separated with decimal points (what pandas reads by default), or semicolon-
// separated with decimal commas (what a Brazilian spreadsheet writes and reads); tab-
// separated, as a spreadsheet saves "texto" files, goes with decimal commas like the
// semicolon. (A spreadsheet in pt_BR that separates by commas quotes its decimal-comma
// numbers: the import reads those too.) The command line writes only the first two.
enum class Separator { comma, semicolon, tab };

inline char separatorChar(Separator s) {
  if (s == Separator::comma) return ',';
  return s == Separator::semicolon ? ';' : '\t';
}
inline char decimalMark(Separator s) { return s == Separator::comma ? '.' : ','; }

// The separator as messages name it: "','", "';'", "tabulação".
const char* separatorName(Separator s);

// The convention of a file, judged by its header line: a semicolon anywhere outside
// quotes means semicolons, else a tab means tabs, else commas.
Separator detectSeparator(std::string_view headerLine);

// The field, in quotes (inner quotes doubled) when it holds the separator, a quote, a line
// end or leading or trailing spaces; as it is otherwise.
std::string quoteField(std::string_view field, Separator sep);

// The fields joined by the separator, each quoted where needed, ended by "\n".
std::string formatRow(const std::vector<std::string>& fields, Separator sep);

// A number written with a decimal point ("-2.5") in the convention's decimal mark.
std::string withDecimalMark(std::string number, Separator sep);

// The numbers inside words ("média 23.79") in the convention's decimal mark: only a point
// between two digits changes, so "Config.agm" stays as it is.
std::string withDecimalMarkInText(std::string text, Separator sep);

// The fields of one line (without its line end). Quoted fields lose their quotes and have
// doubled quotes undone; spaces around a field are kept. Nothing when a quote is not closed
// or text follows a closing quote.
std::optional<std::vector<std::string>> splitRow(std::string_view line, Separator sep);
// The same into `fields`, whose strings keep their memory from one line to the next, so a
// file of short fields is split without allocating; false (fields undefined) where splitRow
// gives nothing.
bool splitRowInto(std::string_view line, Separator sep, std::vector<std::string>& fields);

}  // namespace cli
