// Station file bytes: the number form, and station lines read until the file is at its end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "station/daily_record.h"
#include "station/number_reader.h"
#include "station/station_file.h"
#include "station/value_form.h"

namespace {

// A line written from a record reads back as a record that writes the same line.
void checkRoundTrip(const station::DailyRecord& record) {
  std::optional<std::string> line = station::formatStationLine(record);
  if (!line) return;
  FUZZ_CHECK(line->size() == station::kStationLineWidth + 2);
  FUZZ_CHECK(line->substr(station::kStationLineWidth) == "\r\n");
  station::NumberReader reader{std::string_view(*line)};
  station::DailyRecord again;
  FUZZ_CHECK(station::readStationLine(reader, again));
  FUZZ_CHECK(reader.atEnd() && !reader.failed());
  FUZZ_CHECK(station::formatStationLine(again) == line);
}

void checkToken(std::string_view token) {
  std::optional<double> value = station::parseFileNumber(token);
  if (!value) return;
  FUZZ_CHECK(std::isfinite(*value));
  if (station::isStorable(*value)) {
    std::string form = station::formatValue17(*value);
    FUZZ_CHECK(form.size() == station::kValueFormWidth);
    std::optional<double> back = station::parseFileNumber(form.substr(form[0] == ' ' ? 1 : 0));
    FUZZ_CHECK(back && station::formatValue17(*back) == form);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkToken(bytes);

  station::NumberReader reader(bytes);
  std::size_t lines = 0;
  while (!reader.atEnd()) {
    station::DailyRecord record;
    if (!station::readStationLine(reader, record)) break;
    for (double value : station::values(record)) FUZZ_CHECK(std::isfinite(value));
    checkRoundTrip(record);
    FUZZ_CHECK(++lines <= size);  // every line takes at least one byte
  }
  FUZZ_CHECK(reader.failed() == !reader.error().empty());

  station::NumberReader dates(bytes);
  while (!dates.atEnd()) {
    double day, month, year;
    if (!station::readLineDate(dates, day, month, year)) break;
    FUZZ_CHECK(std::isfinite(day) && std::isfinite(month) && std::isfinite(year));
  }
  return 0;
}
