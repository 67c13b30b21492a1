// Stored days as the rows an import reads.
#include "cli/typed_columns.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "records/date_text.h"
#include "cli/observation_rows.h"
#include "numbers/plain_number.h"
#include "numbers/number_parse.h"
#include "numbers/number_syntax.h"
#include "numbers/value_form.h"

namespace cli {

namespace {

// Fixed-point digits are enough for any wind a file stores in its 17-character form.
constexpr int kMostDecimals = 120;

}  // namespace

std::string typedHeader(Separator sep) {
  std::vector<std::string> names;
  // importColumnName is asked from 1, so the loop includes kImportColumns itself.
  for (int column = 1; column <= static_cast<int>(kImportColumns); ++column)
    names.emplace_back(importColumnName(column));
  return formatRow(names, sep);
}

std::string typedWindText(double storedWind) {
  const double typed = records::typedWind(storedWind);
  if (typed == 0 || !numbers::isStorable(storedWind)) return numbers::plainStoredValue(typed);
  const std::string stored = numbers::formatValue17(storedWind);
  char text[512];
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    auto [end, error] = std::to_chars(text, text + sizeof text, typed, std::chars_format::fixed, decimals);
    if (error != std::errc{}) break;
    std::string candidate(text, end);
    std::optional<double> read = numbers::parseTypedNumber(candidate);
    if (read && numbers::formatValue17(records::scaledWind(*read)) == stored) return candidate;
  }
  return numbers::plainStoredValue(typed);
}

double readingAsExported(double reading, bool wind) {
  const double stored = wind ? records::scaledWind(reading) : reading;
  if (std::isnan(reading) || !numbers::isStorable(stored)) return reading;
  // The value as the station file reads back its 17-character form.
  char form[numbers::kValueFormWidth];
  numbers::writeValue17(stored, form);
  const std::string_view token(form + (form[0] == ' ' ? 1 : 0), form + sizeof form);
  const std::optional<double> storedBack = numbers::parseFileNumber(token);
  if (!storedBack) return reading;
  if (!wind) return *storedBack;
  const std::optional<double> typed = numbers::parseTypedNumber(typedWindText(*storedBack));
  return typed ? *typed : reading;
}

std::optional<std::string> typedRow(const records::DailyRecord& day, Separator sep) {
  const records::Date date{day.day, day.month, day.year};
  const std::string dateText = records::formatIsoDate(date);
  // The date must come back equal, not merely parse: a text read as another day would put the
  // readings on the wrong date.
  std::optional<records::Date> readBack = records::parseDateText(dateText);
  if (!readBack || !(*readBack == date)) return std::nullopt;
  std::vector<std::string> fields{dateText};
  for (std::size_t i : records::kReadingFields) {
    const records::RecordField& field = records::kRecordFields[i];
    const double value = day.*field.member;
    const bool wind = field.member == &records::DailyRecord::wind;
    fields.push_back(withDecimalMark(wind ? typedWindText(value) : numbers::plainStoredValue(value), sep));
  }
  return formatRow(fields, sep);
}

}  // namespace cli
