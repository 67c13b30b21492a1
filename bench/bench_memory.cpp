// Peak memory of the program itself (its maximum resident set, from wait4) when appending one
// day to station files of growing size and when importing CSV files of growing length: the
// figures must stay flat, whatever the size, as the file store streams in blocks.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/date.h"
#include "records/config_file.h"
#include "records/station_file.h"

namespace {

// A scratch directory with Config.agm, removed at the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "solanta-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    records::SiteConfig site{10, 0.23, -20.4, 335, -54.6, 0.25, 0.5, 100, 1, 1};
    std::ofstream(dir_ + "/Config.agm", std::ios::binary) << *records::formatConfigLine(site);
  }
  ~Scratch() { std::filesystem::remove_all(dir_); }
  std::string file(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

struct Day {
  int day = 1, month = 1, year = 1900;
  void next() {
    if (++day <= records::daysInMonth(month, year)) return;
    day = 1;
    if (++month > 12) month = 1, ++year;
  }
  std::string text() const { return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year); }
};

// `days` station lines from 1/1/1900 on; `after` is the day that follows them.
void writeStationFile(const std::string& path, long days, Day& after) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  records::DailyRecord r{};
  r.dryBulbTemp = 25;
  r.wetBulbTemp = 20;
  for (long i = 0; i < days; ++i, after.next()) {
    r.day = after.day;
    r.month = after.month;
    r.year = after.year;
    out << *records::formatStationLine(r);
  }
}

std::string csvRows(long days, Day& from) {
  std::string csv = "data,seco,umido,max,min,ins,chuva,eca,vento\n";
  for (long i = 0; i < days; ++i, from.next()) csv += from.text() + ",25,20,30,18,8,0,5,10\n";
  return csv;
}

// Runs "solanta ARGS..." in the directory; the child's peak resident set in KiB.
long commandPeakKib(const Scratch& scratch, std::vector<std::string> args) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(scratch.dir().c_str()) != 0) ::_exit(126);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv{const_cast<char*>("solanta")};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(SOLANTA_BINARY, argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// Runs "solanta import Rio CSV" in the directory; the child's peak resident set in KiB.
long importPeakKib(const Scratch& scratch, const std::string& csvPath) {
  return commandPeakKib(scratch, {"import", "Rio", csvPath});
}

// One day appended to a station file of state.range(0) days.
void BM_PeakMemoryAppendingOneDay(benchmark::State& state) {
  Scratch scratch;
  Day next;
  writeStationFile(scratch.file("Rio.agm"), state.range(0), next);
  const auto size = std::filesystem::file_size(scratch.file("Rio.agm"));
  std::ofstream(scratch.file("dia.csv"), std::ios::binary) << csvRows(1, next);
  long peak = 0;
  for (auto _ : state) {
    peak = std::max(peak, importPeakKib(scratch, "dia.csv"));
    state.PauseTiming();
    std::filesystem::resize_file(scratch.file("Rio.agm"), size);  // the day out again
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = static_cast<double>(size) / (1 << 20);
  state.counters["peak_RSS_KiB"] = static_cast<double>(peak);
}
BENCHMARK(BM_PeakMemoryAppendingOneDay)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A CSV of state.range(0) days imported into a new station file.
void BM_PeakMemoryImportingACsv(benchmark::State& state) {
  Scratch scratch;
  Day first;
  std::ofstream(scratch.file("dias.csv"), std::ios::binary) << csvRows(state.range(0), first);
  long peak = 0;
  for (auto _ : state) {
    peak = std::max(peak, importPeakKib(scratch, "dias.csv"));
    state.PauseTiming();
    std::filesystem::remove(scratch.file("Rio.agm"));
    state.ResumeTiming();
  }
  state.counters["csv_MiB"] = static_cast<double>(std::filesystem::file_size(scratch.file("dias.csv"))) / (1 << 20);
  state.counters["peak_RSS_KiB"] = static_cast<double>(peak);
}
BENCHMARK(BM_PeakMemoryImportingACsv)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond);

// A station file of state.range(0) days rewritten whole: cut behind its second day
// (truncate), or its second day replaced (import --replace). The days' index is kept on disk,
// so the peak stays flat however long the file is.
void peakMemoryRewriting(benchmark::State& state, bool replace) {
  Scratch scratch;
  Day next;
  writeStationFile(scratch.file("Rio.agm"), state.range(0), next);
  const std::string stored = scratch.file("Rio.agm");
  std::filesystem::copy_file(stored, scratch.file("old"));
  Day second;
  second.next();
  Day copy = second;
  std::ofstream(scratch.file("dia.csv"), std::ios::binary) << csvRows(1, copy);
  long peak = 0;
  for (auto _ : state) {
    peak = std::max(peak, replace ? commandPeakKib(scratch, {"import", "Rio", "dia.csv", "--replace"})
                                  : commandPeakKib(scratch, {"truncate", "Rio", "--after", second.text()}));
    state.PauseTiming();
    std::filesystem::copy_file(scratch.file("old"), stored, std::filesystem::copy_options::overwrite_existing);
    for (const auto& entry : std::filesystem::directory_iterator(scratch.dir()))
      if (entry.path().filename().string().find(".agm.~") != std::string::npos) std::filesystem::remove(entry);
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(stored)) / (1 << 20);
  state.counters["peak_RSS_KiB"] = static_cast<double>(peak);
}
void BM_PeakMemoryTruncating(benchmark::State& state) { peakMemoryRewriting(state, false); }
void BM_PeakMemoryReplacingOneDay(benchmark::State& state) { peakMemoryRewriting(state, true); }
BENCHMARK(BM_PeakMemoryTruncating)->Arg(10000)->Arg(100000)->Arg(600000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryReplacingOneDay)->Arg(10000)->Arg(100000)->Arg(600000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
