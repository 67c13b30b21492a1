// Writes the benchmark station's files into a directory, for the whole-process comparison
// (whole_process.sh): Century.agm (the station file the in-process benchmarks read),
// century.csv (the same days' observations as "solanta import" takes them) and Config.agm
// (the site of the test fixtures). With --holes, as a station with gaps in its record keeps
// them: 0.5 % of the days not observed at all, and of the other days 5 % of the readings
// missing, each derived value that rests on one missing too ("NA"; an empty CSV cell).
//
//   century_files DIR [CENTURIES] [--holes]   (CENTURIES: 1 by default; 4 for the memory check)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "century_days.h"
#include "records/record_fields.h"
#include "records/station_file.h"
#include "support/station_fixture.h"

namespace {

// One import row: the date, then the eight readings with one decimal, the wind as typed
// (before its x 1.15).
std::string csvRow(const records::DailyRecord& r) {
  std::string row = std::to_string(static_cast<int>(r.day)) + "/" + std::to_string(static_cast<int>(r.month)) + "/" +
                    std::to_string(static_cast<int>(r.year));
  for (double reading : {r.dryBulbTemp, r.wetBulbTemp, r.maxTemp, r.minTemp, r.sunshineHours, r.precipitation,
                         r.panEvaporation, r.wind / 1.15}) {
    char cell[32] = "";
    if (!records::isMissing(reading)) std::snprintf(cell, sizeof cell, "%.1f", reading);
    row += ',';
    row += cell;
  }
  return row + "\n";
}

// The holes of --holes, the same on every run and apart from the days' own noise.
class Holes {
 public:
  void punch(records::DailyRecord& r) {
    if (chance() < 0.005) {
      r = records::missingDay({r.day, r.month, r.year});
      return;
    }
    for (std::size_t i : records::kReadingFields)
      if (chance() < 0.05) r.*records::kRecordFields[i].member = records::kMissing;
    records::markDerivedOfMissing(r);
  }

 private:
  double chance() {  // in [0, 1)
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed_ >> 11) / 9007199254740992.0;
  }
  std::uint64_t seed_ = 2026;
};

}  // namespace

int main(int argc, char** argv) {
  const bool withHoles = argc > 2 && std::string(argv[argc - 1]) == "--holes";
  if (withHoles) --argc;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "uso: century_files DIRETORIO [SECULOS] [--holes]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int centuries = argc == 3 ? std::atoi(argv[2]) : 1;
  if (centuries < 1) {
    std::fprintf(stderr, "century_files: SECULOS deve ser 1 ou mais\n");
    return 2;
  }
  std::ofstream station(dir + "/Century.agm", std::ios::binary | std::ios::trunc);
  std::ofstream csv(dir + "/century.csv", std::ios::binary | std::ios::trunc);
  std::ofstream site(dir + "/Config.agm", std::ios::binary | std::ios::trunc);
  csv << "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";
  benchfixture::forEachBenchDay(centuries * (benchfixture::kLastYear - benchfixture::kFirstYear + 1),
                                [&, holes = Holes()](records::DailyRecord r) mutable {
                                  if (withHoles) holes.punch(r);
                                  station << *records::formatStationLine(r);
                                  csv << csvRow(r);
                                });
  site << testsupport::fixtureConfigFile();
  station.close();
  csv.close();
  site.close();
  if (!station || !csv || !site) {
    std::fprintf(stderr, "century_files: não foi possível escrever em %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
