// The reports over a century of days, against a baseline that only reads the file's bytes
// and counts its lines: the report's overhead is the ratio of the two.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "report/climate_file_report.h"
#include "station_fixture.h"

namespace {

using benchfixture::centuryStationFile;

// Reading the bytes in large blocks and counting line feeds: the least any report can cost.
void BM_BaselineReadAndCountLines(benchmark::State& state) {
  const auto& file = centuryStationFile();
  constexpr std::size_t kBlock = 64 * 1024;
  auto block = std::make_unique<char[]>(kBlock);
  for (auto _ : state) {
    const int fd = ::open(file.path().c_str(), O_RDONLY);
    long lines = 0;
    for (ssize_t got; (got = ::read(fd, block.get(), kBlock)) > 0;)
      lines += std::count(block.get(), block.get() + got, '\n');
    ::close(fd);
    if (lines != file.lines()) state.SkipWithError("the baseline miscounted the lines");
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_BaselineReadAndCountLines)->Unit(benchmark::kMillisecond);

// "Relatório Geral" over the whole century: the scan and the builder the dialog uses.
void BM_ClimateReport(benchmark::State& state) {
  const auto& file = centuryStationFile();
  for (auto _ : state) {
    const report::ClimateFileReport result = report::buildClimateTable(
        file.path(), {benchfixture::kFirstYear, benchfixture::kLastYear}, {});
    if (!result.ok() || result.table.countedDays != file.lines())
      state.SkipWithError("the climate report did not count every line");
    benchmark::DoNotOptimize(result.table.annual);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_ClimateReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
