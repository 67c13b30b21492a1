// Reading a century of days (36,525 lines) from a station file, as the reports do.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "numbers/stored_line.h"
#include "numbers/value_form.h"
#include "records/number_reader.h"
#include "records/station_file.h"
#include "records/station_scan.h"

namespace {

constexpr int kDays = 36525;

// Dates are valid but not consecutive: months have 28 days and the twelve repeat after 336, while
// the year changes every 365, so i = 336 gives 1/1/1900 again.
std::string centuryOfDays() {
  std::string bytes;
  bytes.reserve(kDays * (records::kStationLineWidth + 2));
  records::DailyRecord r;
  for (int i = 0; i < kDays; ++i) {
    r.day = 1 + i % 28;
    r.month = 1 + (i / 28) % 12;
    r.year = 1900 + i / 365;
    // Dividing by 7, 3 and 11 gives mostly endless fractions (i = 1 stores 20.142857...), so the
    // fields are filled with digits. The cycles 97, 31 and 13 share no factor and meet again only
    // after 39,091 days, so no two lines hold the same three values.
    r.dryBulbTemp = 20 + (i % 97) / 7.0;
    r.relativeHumidity = 60 + (i % 31) / 3.0;
    r.etoPenman = 3 + (i % 13) / 11.0;
    bytes += *records::formatStationLine(r);
  }
  return bytes;
}

// Built on the first call and shared afterwards; the benchmarks make that call before their timed
// loops.
const std::string& sampleBytes() {
  static const std::string bytes = centuryOfDays();
  return bytes;
}

void BM_ReadStationLinesFromMemory(benchmark::State& state) {
  const std::string& bytes = sampleBytes();
  for (auto _ : state) {
    records::NumberReader reader(bytes);
    records::DailyRecord r;
    double sum = 0;
    // The end is tested after a line is read, so the sample must not be empty.
    do {
      records::readStationLine(reader, r);
      sum += r.etoPenman;
    } while (!reader.atEnd());
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadStationLinesFromMemory)->Unit(benchmark::kMillisecond);

void BM_ScanStationFile(benchmark::State& state) {
  // A writable array, because mkstemp replaces the X's in place; the path is copied only after
  // that.
  char pattern[] = "/tmp/solanta-bench-XXXXXX";
  int fd = ::mkstemp(pattern);
  std::string path = pattern;
  ::close(fd);
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the first scan opens it.
  std::ofstream(path, std::ios::binary) << sampleBytes();
  for (auto _ : state) {
    // Made anew in each iteration, so opening the file is timed with the reading.
    records::StationFileScan scan(path);
    records::DailyRecord r;
    double sum = 0;
    while (scan.next(r)) sum += r.etoPenman;
    benchmark::DoNotOptimize(sum);
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sampleBytes().size()));
}
BENCHMARK(BM_ScanStationFile)->Unit(benchmark::kMillisecond);

void BM_FormatStationLine(benchmark::State& state) {
  records::DailyRecord r;
  r.day = 31;
  r.month = 12;
  r.year = 1994;
  r.relativeHumidity = 70.123456789012;
  r.etoPenman = 1.0 / 3;
  for (auto _ : state) benchmark::DoNotOptimize(records::formatStationLine(r));
}
BENCHMARK(BM_FormatStationLine);

// Each way of reading a whole line in one go over the century in memory, all nineteen
// values and the five of the water balance, without the reader around it.
void BM_StoredLineVariant(benchmark::State& state) {
  // The index is unchecked: the first argument registered below must stay within the list.
  const numbers::StoredLineVariant& variant = numbers::storedLineVariants()[static_cast<std::size_t>(state.range(0))];
  const auto needed = static_cast<std::uint32_t>(state.range(1));
  state.SetLabel(variant.name);
  if (!variant.supported) {
    state.SkipWithError("not supported by this processor");
    return;
  }
  const std::string& bytes = sampleBytes();
  for (auto _ : state) {
    double values[numbers::kStoredLineValues];
    double sum = 0;
    // Steps by a fixed line length and stops before a partial last line, so no read passes the
    // buffer's end.
    for (std::size_t at = 0; at + numbers::kStoredLineBytes <= bytes.size(); at += numbers::kStoredLineBytes) {
      if (variant.read(bytes.data() + at, needed, 0, values)) sum += values[15];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
// The masks have bits 0 to 18 set, and bits 0, 1, 2, 8 and 15; both need bit 15, as the loop sums
// values[15].
BENCHMARK(BM_StoredLineVariant)->ArgsProduct({{0, 1, 2, 3}, {(1 << 19) - 1, 0x8107}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
