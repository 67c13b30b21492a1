// Reading the rows of an import file.
#include "cli/observation_rows.h"

#include "core/number_syntax.h"
#include "core/quoted_excerpt.h"

namespace cli {

namespace {

constexpr std::string_view kColumnNames[kImportColumns] = {
    "data",      "bulbo seco",   "bulbo úmido", "temperatura máxima", "temperatura mínima",
    "insolação", "precipitação", "ECA",         "vento"};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isBlank(const std::vector<std::string>& fields) {
  for (const std::string& field : fields)
    if (!trimmed(field).empty()) return false;
  return true;
}

}  // namespace

bool isHeaderLine(std::string_view line, Separator sep) {
  std::optional<std::vector<std::string>> fields = splitRow(line, sep);
  return !(fields && !fields->empty() && parseDateText(trimmed(fields->front())).has_value());
}

std::string_view importColumnName(int column) {
  return column >= 1 && column <= static_cast<int>(kImportColumns) ? kColumnNames[column - 1] : "";
}

SplitRow splitImportRowInto(std::string_view line, long lineNumber, Separator sep, ImportRow& row,
                            ImportProblem& problem) {
  if (!splitRowInto(line, sep, row.fields)) {
    problem = ImportProblem{lineNumber, 0, "aspas sem fechamento ou texto depois das aspas"};
    return SplitRow::problem;
  }
  if (isBlank(row.fields)) return SplitRow::blank;
  row.line = lineNumber;
  return SplitRow::row;
}

std::variant<ObservedDay, ImportProblem> readObservedDay(const ImportRow& row, Separator sep) {
  if (row.fields.size() != kImportColumns)
    return ImportProblem{row.line, 0,
                         "esperadas " + std::to_string(kImportColumns) + " colunas, há " +
                             std::to_string(row.fields.size())};
  ObservedDay day;
  day.line = row.line;
  std::string_view dateText = trimmed(row.fields[0]);
  std::optional<core::Date> date = parseDateText(dateText);
  if (!date)
    return ImportProblem{row.line, 1,
                         "data inválida " + core::quotedExcerpt(dateText, core::TextEncoding::utf8) +
                             " (use D/M/A ou A-M-D)"};
  day.date = *date;

  for (std::size_t i = 1; i < kImportColumns; ++i) {
    const int column = static_cast<int>(i) + 1;
    const std::string_view text = trimmed(row.fields[i]);
    if (text.empty()) return ImportProblem{row.line, column, "valor vazio"};
    // The other convention's decimal mark would be read as the wrong number or none.
    const char foreignMark = sep == Separator::comma ? ',' : '.';
    std::optional<double> value;
    if (text.find(foreignMark) == std::string_view::npos) {
      if (decimalMark(sep) == '.') {
        value = core::parseTypedNumber(text);
      } else {
        std::string withPoint(text);
        for (char& c : withPoint)
          if (c == decimalMark(sep)) c = '.';
        value = core::parseTypedNumber(withPoint);
      }
    }
    if (!value) {
      std::string reason = "número inválido " + core::quotedExcerpt(text, core::TextEncoding::utf8);
      if (text.find(foreignMark) != std::string_view::npos)
        reason += sep == Separator::comma ? " (com ',' separando campos, a decimal é ponto)"
                                          : " (com ';' separando campos, a decimal é vírgula)";
      return ImportProblem{row.line, column, reason};
    }
    day.readings[i - 1] = *value;
  }
  return day;
}

}  // namespace cli
