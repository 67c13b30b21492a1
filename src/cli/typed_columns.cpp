// Stored days as the rows an import reads.
#include "cli/typed_columns.h"

#include <charconv>
#include <vector>

#include "cli/date_text.h"
#include "cli/observation_rows.h"
#include "cli/plain_number.h"
#include "core/number_syntax.h"
#include "core/value_form.h"

namespace cli {

namespace {

// Fixed-point digits are enough for any wind a file stores in its 17-character form.
constexpr int kMostDecimals = 120;

}  // namespace

std::string typedHeader(Separator sep) {
  std::vector<std::string> names;
  for (int column = 1; column <= static_cast<int>(kImportColumns); ++column)
    names.emplace_back(importColumnName(column));
  return formatRow(names, sep);
}

std::string typedWindText(double storedWind) {
  const double typed = storedWind / core::kWindScale;
  if (typed == 0 || !core::isStorable(storedWind)) return plainStoredValue(typed);
  const std::string stored = core::formatValue17(storedWind);
  char text[512];
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    auto [end, error] = std::to_chars(text, text + sizeof text, typed, std::chars_format::fixed, decimals);
    if (error != std::errc{}) break;
    const std::string candidate(text, end);
    std::optional<double> read = core::parseTypedNumber(candidate);
    if (read && core::formatValue17(core::scaledWind(*read)) == stored) return candidate;
  }
  return plainStoredValue(typed);
}

std::optional<std::string> typedRow(const core::DailyRecord& day, Separator sep) {
  const core::Date date{day.day, day.month, day.year};
  const std::string dateText = formatDate(date);
  std::optional<core::Date> readBack = parseDateText(dateText);
  if (!readBack || !(*readBack == date)) return std::nullopt;
  std::vector<std::string> fields{dateText};
  for (std::size_t i : core::kReadingFields) {
    const core::RecordField& field = core::kRecordFields[i];
    const double value = day.*field.member;
    const bool wind = field.member == &core::DailyRecord::wind;
    fields.push_back(withDecimalMark(wind ? typedWindText(value) : plainStoredValue(value), sep));
  }
  return formatRow(fields, sep);
}

}  // namespace cli
