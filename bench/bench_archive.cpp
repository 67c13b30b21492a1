// The archive readers over sixty years of a conventional station's text export (about 64,000
// rows): the rows made days as the import takes them, in one pass that streams the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "archive/archive_reader.h"
#include "archive_export.h"

namespace {

std::string writeExport() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solanta-archive-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  std::ofstream out(dir + "/dados.txt", std::ios::binary);
  benchfixture::writeConventionalTextExport(out, benchfixture::kArchiveYears);
  return dir;
}

void BM_ReadSixtyYearsOfSynopticRows(benchmark::State& state) {
  const std::string dir = writeExport();
  archive::DayRules rules;
  rules.site = {10, 0.23, -20.4, 335, -54.6, 0.25, 0.5, 100, 1, 1};
  long days = 0;
  for (auto _ : state) {
    days = 0;
    auto read = archive::readArchiveDays({dir + "/dados.txt"}, rules, [&](const archive::ArchiveDay&) {
      ++days;
      return true;
    });
    benchmark::DoNotOptimize(read);
  }
  state.counters["days"] = static_cast<double>(days);
  state.SetItemsProcessed(state.iterations() * days * 3);  // rows
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadSixtyYearsOfSynopticRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
