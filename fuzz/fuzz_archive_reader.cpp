// Archive file bytes: read as days without a crash, a hang or memory beyond one day's rows;
// days in strictly rising calendar order, each reading a number or missing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "archive/archive_reader.h"
#include "fuzz_check.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFile file(std::string_view(reinterpret_cast<const char*>(data), size), "dados.txt");
  archive::DayRules rules;
  rules.site = {10, 0.23, -22.71, 546, -47.63, 0.25, 0.5, 100, 1, 1};
  long days = 0;
  archive::CalendarDay last{};
  auto read = archive::readArchiveDays({file.path()}, rules, [&](const archive::ArchiveDay& day) {
    if (days > 0) FUZZ_CHECK(last < day.date);
    last = day.date;
    for (double reading : day.readings) FUZZ_CHECK(std::isnan(reading) || std::isfinite(reading));
    ++days;
    return true;
  });
  if (auto* summary = std::get_if<archive::ArchiveSummary>(&read)) {
    FUZZ_CHECK(summary->days == days);
    // A file whose only row is a cut-short last line, left out, reads as no row and no day.
    FUZZ_CHECK(summary->rows >= 1 || summary->days == 0);
  }
  return 0;
}
