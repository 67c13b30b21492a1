// Speed of the whole daily evapotranspiration sequence, on an ordinary day and on a
// polar day (where the sunset search runs all the way to pi).
#include <benchmark/benchmark.h>

#include "eto/daily_estimates.h"

namespace {

records::SiteConfig benchSite(double latitude) {
  records::SiteConfig site{};
  site.panFetch = 10;
  site.albedo = 0.23;
  site.latitude = latitude;
  site.altitude = 335;
  site.angstromA = 0.25;
  site.angstromB = 0.5;
  site.penmanC = 1;
  site.radiationC = 1;
  return site;
}

records::DailyRecord benchRecord() {
  records::DailyRecord record{};
  record.dryBulbTemp = 25;
  record.wetBulbTemp = 20;
  record.maxTemp = 28;
  record.minTemp = 18;
  record.sunshineHours = 8;
  record.panEvaporation = 5;
  record.wind = 115;
  return record;
}

void runDailyEstimates(benchmark::State& state, double latitude) {
  const records::SiteConfig site = benchSite(latitude);
  const records::RoundedDate date{15, 7, 1995};
  for (auto _ : state) {
    records::DailyRecord record = benchRecord();
    benchmark::DoNotOptimize(eto::computeDailyEstimates(date, site, record));
    benchmark::DoNotOptimize(record);
  }
}

void BM_DailyEstimates(benchmark::State& state) { runDailyEstimates(state, -20.4); }
void BM_DailyEstimatesPolarDay(benchmark::State& state) { runDailyEstimates(state, 80); }

}  // namespace

BENCHMARK(BM_DailyEstimates);
BENCHMARK(BM_DailyEstimatesPolarDay);

BENCHMARK_MAIN();
