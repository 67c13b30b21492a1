// Station file bytes: the number form, and station lines read until the file is at its end.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers/stored_line.h"
#include "numbers/value_form.h"
#include "records/number_reader.h"
#include "records/record_fields.h"
#include "records/station_file.h"

namespace {

// A line written from a record reads back as a record that writes the same line.
void checkRoundTrip(const records::DailyRecord& record) {
  std::optional<std::string> line = records::formatStationLine(record);
  if (!line) return;
  FUZZ_CHECK(line->size() == records::kStationLineWidth + 2);
  FUZZ_CHECK(line->substr(records::kStationLineWidth) == "\r\n");
  records::NumberReader reader{std::string_view(*line)};
  records::DailyRecord again;
  FUZZ_CHECK(records::readStationLine(reader, again));
  FUZZ_CHECK(reader.atEnd() && !reader.failed());
  FUZZ_CHECK(records::formatStationLine(again) == line);
}

void checkToken(std::string_view token) {
  std::optional<double> value = numbers::parseFileNumber(token);
  if (!value) return;
  FUZZ_CHECK(std::isfinite(*value));
  if (numbers::isStorable(*value)) {
    std::string form = numbers::formatValue17(*value);
    FUZZ_CHECK(form.size() == numbers::kValueFormWidth);
    std::optional<double> back = numbers::parseFileNumber(form.substr(form[0] == ' ' ? 1 : 0));
    FUZZ_CHECK(back && numbers::formatValue17(*back) == form);
  }
}

// Every way of reading a line in one go, on the first bytes as a line: the same answer and
// the same values, bit for bit, as the portable one.
void checkLineVariants(std::string_view bytes) {
  if (bytes.size() < numbers::kStoredLineBytes) return;
  const std::string line(bytes.substr(0, numbers::kStoredLineBytes));
  const auto needed = static_cast<std::uint32_t>(bytes.size() * 2654435761u) & records::kAllRecordFields;
  const records::RecordFields mayBeMissing = records::kAllRecordFields & ~records::kDateFields;
  double portable[numbers::kStoredLineValues] = {};
  const bool accepted = numbers::storedLineVariants()[0].read(line.data(), needed, mayBeMissing, portable);
  for (const numbers::StoredLineVariant& variant : numbers::storedLineVariants()) {
    if (!variant.supported) continue;
    double values[numbers::kStoredLineValues] = {};
    FUZZ_CHECK(variant.read(line.data(), needed, mayBeMissing, values) == accepted);
    FUZZ_CHECK(std::memcmp(values, portable, sizeof values) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkToken(bytes);
  checkLineVariants(bytes);

  records::NumberReader reader(bytes);
  std::size_t lines = 0;
  while (!reader.atEnd()) {
    records::DailyRecord record;
    if (!records::readStationLine(reader, record)) break;
    // A number, or "NA" (missing) anywhere but in the date.
    const auto values = records::values(record);
    for (std::size_t i = 0; i < values.size(); ++i)
      FUZZ_CHECK(std::isfinite(values[i]) ||
                 (records::isMissing(values[i]) && records::kRecordFields[i].kind != records::FieldKind::date));
    checkRoundTrip(record);
    FUZZ_CHECK(++lines <= size);  // every line takes at least one byte
  }
  FUZZ_CHECK(reader.failed() == reader.error().any());

  records::NumberReader dates(bytes);
  while (!dates.atEnd()) {
    double day, month, year;
    if (!records::readLineDate(dates, day, month, year)) break;
    FUZZ_CHECK(std::isfinite(day) && std::isfinite(month) && std::isfinite(year));
  }
  return 0;
}
