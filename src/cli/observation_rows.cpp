// Reading the rows of an import file.
#include "cli/observation_rows.h"

#include "cli/typed_columns.h"
#include "records/record_fields.h"
#include "numbers/number_syntax.h"
#include "numbers/quoted_excerpt.h"

namespace cli {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The digits of a typed number from its first that is not zero: "0.05" has one.
int significantDigits(std::string_view text) {
  int count = 0;
  for (char c : text)
    if (c >= '0' && c <= '9' && (count > 0 || c != '0')) ++count;
  return count;
}

bool isBlank(const std::vector<std::string>& fields, std::size_t from = 0) {
  for (std::size_t i = from; i < fields.size(); ++i)
    if (!trimmed(fields[i]).empty()) return false;
  return true;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lowerCase[i]) return false;
  }
  return true;
}

// isMissingCell of a cell already trimmed.
bool isMissingText(std::string_view text) {
  return text.empty() || equalsIgnoringCase(text, "na") || equalsIgnoringCase(text, "null");
}

}  // namespace

bool isHeaderLine(std::string_view line, Separator sep) {
  std::optional<std::vector<std::string>> fields = splitRow(line, sep);
  return !(fields && !fields->empty() && records::parseDateText(trimmed(fields->front())).has_value());
}

std::string_view importColumnName(int column) {
  if (column == 1) return "data";
  if (column < 2 || column > static_cast<int>(kImportColumns)) return "";
  return records::kRecordFields[records::kReadingFields[static_cast<std::size_t>(column - 2)]].name;
}

SplitRow splitImportRowInto(std::string_view line, long lineNumber, Separator sep, ImportRow& row,
                            importing::ImportProblem& problem) {
  if (!splitRowInto(line, sep, row.fields)) {
    problem = importing::ImportProblem{lineNumber, 0, "aspas sem fechamento ou texto depois das aspas"};
    return SplitRow::problem;
  }
  if (isBlank(row.fields)) return SplitRow::blank;
  row.line = lineNumber;
  return SplitRow::row;
}

bool isMissingCell(std::string_view cell) { return isMissingText(trimmed(cell)); }

std::variant<importing::ObservedDay, importing::ImportProblem> readObservedDay(const ImportRow& row, Separator sep) {
  // Spreadsheets keep empty cells behind the last column that once held something.
  const bool onlyEmptyBehind = row.fields.size() > kImportColumns && isBlank(row.fields, kImportColumns);
  if (row.fields.size() != kImportColumns && !onlyEmptyBehind)
    return importing::ImportProblem{row.line, 0,
                         "esperadas " + std::to_string(kImportColumns) + " colunas, há " +
                             std::to_string(row.fields.size()) + " (separador " + separatorName(sep) +
                             ", reconhecido na primeira linha)"};
  importing::ObservedDay day;
  day.line = row.line;
  std::string_view dateText = trimmed(row.fields[0]);
  std::optional<records::Date> date = records::parseDateText(dateText);
  if (!date)
    return importing::ImportProblem{row.line, 1,
                         "data inválida " + numbers::quotedExcerpt(dateText, numbers::TextEncoding::utf8) +
                             " (use D/M/A ou A-M-D)"};
  day.date = *date;

  for (std::size_t i = 1; i < kImportColumns; ++i) {
    const int column = static_cast<int>(i) + 1;
    const std::string_view text = trimmed(row.fields[i]);
    if (isMissingText(text)) {
      day.readings[i - 1] = records::kMissing;
      continue;
    }
    // With commas between the fields a comma can only be inside quotes: the decimal comma a
    // spreadsheet in pt_BR quotes ("27,1"). The other separators go with the decimal comma,
    // and a point there would be read as the wrong number or none.
    std::optional<double> value;
    if (sep == Separator::comma) {
      value = text.find(',') == std::string_view::npos ? numbers::parseTypedNumber(text)
              : text.find('.') == std::string_view::npos ? numbers::parseFieldNumber(text)
                                                         : std::nullopt;
    } else if (text.find('.') == std::string_view::npos) {
      value = numbers::parseFieldNumber(text);  // the comma as the point
    }
    if (!value) {
      std::string reason = "número inválido " + numbers::quotedExcerpt(text, numbers::TextEncoding::utf8);
      if (text.find(sep == Separator::comma ? ',' : '.') != std::string_view::npos)
        reason += std::string(" (separador ") + separatorName(sep) + ", reconhecido na primeira linha: " +
                  (sep == Separator::comma ? "a decimal é ponto, ou vírgula entre aspas)" : "a decimal é vírgula)");
      return importing::ImportProblem{row.line, column, reason};
    }
    // A spreadsheet's formula writes fifteen digits, the file keeps eleven: the day is computed
    // from what the file keeps, as its typed export gives it back.
    const bool wind = records::kRecordFields[records::kReadingFields[i - 1]].member == &records::DailyRecord::wind;
    // (Ten characters or fewer hold at most ten digits.)
    day.readings[i - 1] = text.size() > 10 && significantDigits(text) > 10 ? readingAsExported(*value, wind) : *value;
  }
  return day;
}

}  // namespace cli
