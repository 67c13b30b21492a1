// Station file bytes: the number form, and station lines read until the file is at its end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_fields.h"
#include "core/number_reader.h"
#include "core/station_file.h"
#include "core/value_form.h"
#include "fuzz_check.h"

namespace {

// A line written from a record reads back as a record that writes the same line.
void checkRoundTrip(const core::DailyRecord& record) {
  std::optional<std::string> line = core::formatStationLine(record);
  if (!line) return;
  FUZZ_CHECK(line->size() == core::kStationLineWidth + 2);
  FUZZ_CHECK(line->substr(core::kStationLineWidth) == "\r\n");
  core::NumberReader reader{std::string_view(*line)};
  core::DailyRecord again;
  FUZZ_CHECK(core::readStationLine(reader, again));
  FUZZ_CHECK(reader.atEnd() && !reader.failed());
  FUZZ_CHECK(core::formatStationLine(again) == line);
}

void checkToken(std::string_view token) {
  std::optional<double> value = core::parseFileNumber(token);
  if (!value) return;
  FUZZ_CHECK(std::isfinite(*value));
  if (core::isStorable(*value)) {
    std::string form = core::formatValue17(*value);
    FUZZ_CHECK(form.size() == core::kValueFormWidth);
    std::optional<double> back = core::parseFileNumber(form.substr(form[0] == ' ' ? 1 : 0));
    FUZZ_CHECK(back && core::formatValue17(*back) == form);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkToken(bytes);

  core::NumberReader reader(bytes);
  std::size_t lines = 0;
  while (!reader.atEnd()) {
    core::DailyRecord record;
    if (!core::readStationLine(reader, record)) break;
    for (double value : core::values(record)) FUZZ_CHECK(std::isfinite(value));
    checkRoundTrip(record);
    FUZZ_CHECK(++lines <= size);  // every line takes at least one byte
  }
  FUZZ_CHECK(reader.failed() == !reader.error().empty());

  core::NumberReader dates(bytes);
  while (!dates.atEnd()) {
    double day, month, year;
    if (!core::readLineDate(dates, day, month, year)) break;
    FUZZ_CHECK(std::isfinite(day) && std::isfinite(month) && std::isfinite(year));
  }
  return 0;
}
