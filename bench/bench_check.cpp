// The FAO-56 column of the climate report and the check of a record, over a century of days,
// beside the climate report itself: each should cost about what the report costs.
#include <benchmark/benchmark.h>

#include "check/record_check.h"
#include "check/record_survey.h"
#include "records/station_scan.h"
#include "eto/fao56_eto.h"
#include "report/climate_file_report.h"
#include "station_fixture.h"

namespace {

using benchfixture::computedCenturyStationFile;

void BM_ClimateReportOfComputedCentury(benchmark::State& state) {
  const auto& file = computedCenturyStationFile();
  for (auto _ : state) {
    const report::ClimateFileReport result =
        report::buildClimateTable(file.path(), {benchfixture::kFirstYear, benchfixture::kLastYear}, {});
    if (!result.ok()) state.SkipWithError("the report failed");
    benchmark::DoNotOptimize(result.table.annual);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_ClimateReportOfComputedCentury)->Unit(benchmark::kMillisecond);

// solanta report: the same with FAO-56 computed for every day.
void BM_ClimateReportWithFao56(benchmark::State& state) {
  const auto& file = computedCenturyStationFile();
  const eto::Fao56Site site(benchfixture::centurySite());
  const report::DailyFao56 fao56 = [&site](const records::DailyRecord& day) { return site.etoOfStoredDay(day); };
  for (auto _ : state) {
    const report::ClimateFileReport result = report::buildClimateTable(
        file.path(), {benchfixture::kFirstYear, benchfixture::kLastYear}, {}, fao56);
    if (!result.ok() || result.table.daysWithoutFao56 != 0) state.SkipWithError("FAO-56 missed days");
    benchmark::DoNotOptimize(result.table.annual);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_ClimateReportWithFao56)->Unit(benchmark::kMillisecond);

// solanta check on a sound century: every rule on every day, the derived values recomputed.
void BM_CheckRecord(benchmark::State& state) {
  const auto& file = computedCenturyStationFile();
  for (auto _ : state) {
    check::RecordSurvey survey;
    {
      records::StationFileScan scan(file.path());
      records::DailyRecord day;
      for (long line = 1; scan.next(day); ++line) survey.add(day, line);
    }
    long found = 0;
    check::RecordCheck check(benchfixture::centurySite(), survey.finish(), [&found](const check::Finding&) { ++found; });
    records::StationFileScan scan(file.path());
    records::DailyRecord day;
    for (long line = 1; scan.next(day); ++line) check.add(day, line);
    check.finish();
    if (check.days() != file.lines() || found != 0) state.SkipWithError("the check found something");
    benchmark::DoNotOptimize(check.counts());
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_CheckRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
