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

// Argument 0 the complete century, 1 the century with holes.
const benchfixture::CenturyStationFile& centuryFile(std::int64_t holes) {
  return holes ? benchfixture::centuryHolesStationFile() : centuryStationFile();
}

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

// "Relatório Geral" over the whole century: the scan and the builder the dialog uses; over
// the complete century (0) and the one with holes (1).
void BM_ClimateReport(benchmark::State& state) {
  const auto& file = centuryFile(state.range(0));
  for (auto _ : state) {
    const report::ClimateFileReport result = report::buildClimateTable(
        file.path(), {benchfixture::kFirstYear, benchfixture::kLastYear}, {});
    if (!result.ok() || result.table.countedDays != file.lines())
      state.SkipWithError("the climate report did not count every line");
    benchmark::DoNotOptimize(result.table.annual);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_ClimateReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The water balance, "Geral" (1) and "Parcial" (2) over the whole century: the pass and the
// balance the dialog runs; over the complete century (second argument 0) and the one with
// holes (1), where the month rule takes over.
void BM_WaterBalance(benchmark::State& state) {
  const auto& file = centuryFile(state.range(1));
  const auto mode = static_cast<balance::BalanceMode>(state.range(0));
  const balance::BalancePeriod period{{1, 1, benchfixture::kFirstYear},
                                      {31, 12, benchfixture::kLastYear}};
  for (auto _ : state) {
    const balance::BalanceRun run =
        balance::runBalanceOverFile(file.path(), mode, eto::EtoMethod::penman, period);
    if ((run.status != balance::BalanceRunStatus::ok && run.status != balance::BalanceRunStatus::incompleteMonths) ||
        run.means.recordCount != file.lines())
      state.SkipWithError("the balance did not read every line");
    benchmark::DoNotOptimize(run.table);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_WaterBalance)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
