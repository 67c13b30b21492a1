// The water balance over a century of days (36,525 lines), against a baseline that only
// reads the file's bytes and counts its lines: the balance's overhead is the ratio of the two.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "balance/balance_run.h"
#include "station/calendar.h"
#include "station/station_file.h"

namespace {

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2000;

// Every day of 1901 to 2000 in a temporary directory, each value with a little noise so
// that the numbers carry all their digits, as in a real file.
class CenturyFile {
 public:
  CenturyFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "solanta-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    path_ = dir_ + "/Century.agm";
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    for (int year = kFirstYear; year <= kLastYear; ++year)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= station::daysInMonth(month, year); ++day) {
          out << *station::formatStationLine(dayAt(day, month, year));
          ++lines_;
        }
    bytes_ = static_cast<std::int64_t>(out.tellp());
  }
  ~CenturyFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  CenturyFile(const CenturyFile&) = delete;
  CenturyFile& operator=(const CenturyFile&) = delete;

  const std::string& path() const { return path_; }  // ASCII, so also its CP850 name
  std::int64_t bytes() const { return bytes_; }
  long lines() const { return lines_; }

 private:
  double noise() {  // deterministic, in [-0.5, 0.5)
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed_ >> 11) / 9007199254740992.0 - 0.5;
  }
  station::DailyRecord dayAt(int day, int month, int year) {
    const double season = std::cos(2 * 3.14159265358979 * (month - 1) / 12);
    station::DailyRecord r;
    r.day = day, r.month = month, r.year = year;
    r.dryBulbTemp = 24 + 3 * season + 2 * noise();
    r.wetBulbTemp = r.dryBulbTemp - 4 - noise();
    r.maxTemp = r.dryBulbTemp + 6 + noise();
    r.minTemp = r.dryBulbTemp - 7 + noise();
    r.sunshineHours = 7 + 2 * noise();
    r.precipitation = noise() > 0.2 ? 30 * (noise() + 0.5) : 0;
    r.panEvaporation = 5 + 1.5 * season + noise();
    r.wind = 1.15 * (150 + 60 * noise());
    r.meanTemp = (r.maxTemp + r.minTemp) / 2;
    r.relativeHumidity = 70 - 10 * season + 8 * noise();
    r.panCoefficient = 0.75 + 0.1 * noise();
    r.etoPan = r.panEvaporation * r.panCoefficient;
    r.etoPenman = 4.5 + season + noise();
    r.etoRadiation = 4.8 + season + noise();
    r.etoLinacre = 5.1 + season + noise();
    r.etoHargreaves = 5.4 + season + noise();
    return r;
  }

  std::string dir_;
  std::string path_;
  std::int64_t bytes_ = 0;
  long lines_ = 0;
  std::uint64_t seed_ = 1995;
};

const CenturyFile& centuryFile() {
  static const CenturyFile file;
  return file;
}

// Reading the bytes in large blocks and counting line feeds: the least any pass can cost.
void BM_BaselineReadAndCountLines(benchmark::State& state) {
  const CenturyFile& file = centuryFile();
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

// "Geral" and "Parcial" over the whole century: the pass and the balance the dialog runs.
void BM_WaterBalance(benchmark::State& state) {
  const CenturyFile& file = centuryFile();
  const auto mode = static_cast<balance::BalanceMode>(state.range(0));
  const balance::BalancePeriod period{{1, 1, kFirstYear}, {31, 12, kLastYear}};
  for (auto _ : state) {
    const balance::BalanceRun run =
        balance::runBalanceOverFile(file.path(), mode, balance::EtoMethod::penman, period);
    if (run.status != balance::BalanceRunStatus::ok || run.means.recordCount != file.lines())
      state.SkipWithError("the balance did not read every line");
    benchmark::DoNotOptimize(run.table);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_WaterBalance)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
