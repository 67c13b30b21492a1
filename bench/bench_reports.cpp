// The climate report and the water balance over a century of days, against a baseline that only reads the file's bytes
// and counts its lines: each report's overhead is the ratio of the two.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "balance/balance_run.h"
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

// The water balance, "Geral" (1) and "Parcial" (2) over the whole century: the pass and the
// balance the dialog runs.
void BM_WaterBalance(benchmark::State& state) {
  const auto& file = centuryStationFile();
  const auto mode = static_cast<balance::BalanceMode>(state.range(0));
  const balance::BalancePeriod period{{1, 1, benchfixture::kFirstYear},
                                      {31, 12, benchfixture::kLastYear}};
  for (auto _ : state) {
    const balance::BalanceRun run =
        balance::runBalanceOverFile(file.path(), mode, eto::EtoMethod::penman, period);
    if (run.status != balance::BalanceRunStatus::ok || run.means.recordCount != file.lines())
      state.SkipWithError("the balance did not read every line");
    benchmark::DoNotOptimize(run.table);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_WaterBalance)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
