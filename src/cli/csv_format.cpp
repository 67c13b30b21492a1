// Splitting, quoting and number marks of CSV rows.
#include "cli/csv_format.h"

#include <algorithm>

namespace cli {

const char* separatorName(Separator s) {
  switch (s) {
    case Separator::comma: return "','";
    case Separator::semicolon: return "';'";
    case Separator::tab: return "tabulação";
  }
  return "";
}

Separator detectSeparator(std::string_view headerLine) {
  bool quoted = false;
  bool tab = false;
  for (char c : headerLine) {
    if (c == '"') quoted = !quoted;
    else if (c == ';' && !quoted) return Separator::semicolon;
    else if (c == '\t' && !quoted) tab = true;
  }
  return tab ? Separator::tab : Separator::comma;
}

std::string quoteField(std::string_view field, Separator sep) {
  // Only the separator in use forces quotes: 2,5 stays bare in a semicolon file and is quoted in a
  // comma file.
  bool needsQuotes = field.find_first_of(std::string("\"\r\n") + separatorChar(sep)) !=
                     std::string_view::npos;
  // splitRowInto would keep these spaces even without quotes; the quotes protect them from readers
  // that trim.
  if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) needsQuotes = true;
  if (!needsQuotes) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string formatRow(const std::vector<std::string>& fields, Separator sep) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += separatorChar(sep);
    row += quoteField(fields[i], sep);
  }
  row += '\n';
  return row;
}

// Changes every point, so the text must be a lone number; for words use withDecimalMarkInText.
std::string withDecimalMark(std::string number, Separator sep) {
  for (char& c : number)
    if (c == '.') c = decimalMark(sep);
  return number;
}

std::string withDecimalMarkInText(std::string text, Separator sep) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Starts at 1 and stops before the last character so that both neighbours exist; writing the
  // bound as i + 1 also keeps an empty text from wrapping below zero.
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) text[i] = decimalMark(sep);
  return text;
}

// A row has one field more than its separators outside quotes: an empty line gives one empty
// field, and "a;" gives "a" and an empty one.
bool splitRowInto(std::string_view line, Separator sep, std::vector<std::string>& fields) {
  const char separator = separatorChar(sep);
  std::size_t count = 0;
  std::size_t i = 0;
  while (true) {
    // Grows before the reference below is taken, since growing may move the strings.
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    // Spaces before an opening quote belong to no field text.
    std::size_t start = i;
    while (start < line.size() && line[start] == ' ') ++start;
    // Without a quote here, `i` still stands before the skipped spaces, so an unquoted field keeps
    // them.
    if (start < line.size() && line[start] == '"') {
      i = start + 1;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Two quotes in a row are one literal quote and do not close the field.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        field += line[i++];
      }
      if (!closed) return false;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != separator) return false;
    } else {
      // For the last field find gives npos, which min turns into the line's end.
      const std::size_t end = std::min(line.find(separator, i), line.size());
      field.assign(line.substr(i, end - i));
      i = end;
    }
    if (i >= line.size()) break;
    ++i;  // the separator
  }
  // Drops fields left over from a longer row split earlier into the same vector.
  fields.resize(count);
  return true;
}

std::optional<std::vector<std::string>> splitRow(std::string_view line, Separator sep) {
  std::vector<std::string> fields;
  // Separators inside quotes are counted too, so this is an upper bound that spares reallocation.
  fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), separatorChar(sep))) + 1);
  if (!splitRowInto(line, sep, fields)) return std::nullopt;
  return fields;
}

}  // namespace cli
