// Writes the benchmark station's files into a directory, for the whole-process comparison
// (whole_process.sh): Century.agm (the station file the in-process benchmarks read),
// century.csv (the same days' observations as "solanta import" takes them) and Config.agm
// (the site of the test fixtures).
//
//   century_files DIR [CENTURIES]      (CENTURIES: 1 by default; 4 for the memory check)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "century_days.h"
#include "records/station_file.h"
#include "support/station_fixture.h"

namespace {

// One import row: the date, then the eight readings with one decimal, the wind as typed
// (before its x 1.15).
std::string csvRow(const records::DailyRecord& r) {
  char row[160];
  std::snprintf(row, sizeof row, "%d/%d/%d,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f\n", static_cast<int>(r.day),
                static_cast<int>(r.month), static_cast<int>(r.year), r.dryBulbTemp, r.wetBulbTemp, r.maxTemp,
                r.minTemp, r.sunshineHours, r.precipitation, r.panEvaporation, r.wind / 1.15);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "uso: century_files DIRETORIO [SECULOS]\n");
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
                                [&](const records::DailyRecord& r) {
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
