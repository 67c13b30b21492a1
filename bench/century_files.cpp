// Writes the benchmark station's files into a directory, for the whole-process comparison
// (whole_process.sh): Century.agm (the station file the in-process benchmarks read),
// century.csv (the same days' observations as "solanta import" takes them), the same two for
// the record with holes (CenturyHoles.agm, century_holes.csv: 0.5 % of the days not observed,
// 5 % of the other readings missing), Config.agm (the site of the test fixtures), and
// inmet.txt (sixty years of the same days, per century asked, as the national archive's text
// export of a conventional station).
//
//   century_files DIR [CENTURIES]      (CENTURIES: 1 by default; 4 for the memory check)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "archive_export.h"
#include "records/daily_record.h"
#include "century_days.h"
#include "records/station_file.h"
#include "support/station_fixture.h"

namespace {

// A reading as the import takes it: one decimal, or an empty cell where it is missing.
void appendReading(std::string& row, double value) {
  row += ',';
  if (records::isMissing(value)) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  row += text;
}

// One import row: the date, then the eight readings with one decimal, the wind as typed
// (before its x 1.15).
std::string csvRow(const records::DailyRecord& r) {
  std::string row = std::to_string(static_cast<int>(r.day)) + "/" + std::to_string(static_cast<int>(r.month)) + "/" +
                    std::to_string(static_cast<int>(r.year));
  for (double reading : {r.dryBulbTemp, r.wetBulbTemp, r.maxTemp, r.minTemp, r.sunshineHours, r.precipitation,
                         r.panEvaporation, r.wind / 1.15})
    appendReading(row, reading);
  return row + "\n";
}

// The station file and its import CSV of one record, written day by day.
struct RecordFiles {
  std::ofstream station;
  std::ofstream csv;
  RecordFiles(const std::string& stationPath, const std::string& csvPath)
      : station(stationPath, std::ios::binary | std::ios::trunc), csv(csvPath, std::ios::binary | std::ios::trunc) {
    csv << "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";
  }
  void add(const records::DailyRecord& r) {
    station << *records::formatStationLine(r);
    csv << csvRow(r);
  }
  bool close() {
    station.close();
    csv.close();
    return station && csv;
  }
};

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
  const int years = centuries * (benchfixture::kLastYear - benchfixture::kFirstYear + 1);
  RecordFiles complete(dir + "/Century.agm", dir + "/century.csv");
  benchfixture::forEachBenchDay(years, [&](const records::DailyRecord& r) { complete.add(r); });
  RecordFiles holes(dir + "/CenturyHoles.agm", dir + "/century_holes.csv");
  benchfixture::forEachBenchDayWithHoles(years, [&](const records::DailyRecord& r) { holes.add(r); });
  std::ofstream site(dir + "/Config.agm", std::ios::binary | std::ios::trunc);
  site << testsupport::fixtureConfigFile();
  std::ofstream archiveExport(dir + "/inmet.txt", std::ios::binary | std::ios::trunc);
  benchfixture::writeConventionalTextExport(archiveExport, centuries * benchfixture::kArchiveYears);
  archiveExport.close();
  site.close();
  if (!complete.close() || !holes.close() || !site || !archiveExport) {
    std::fprintf(stderr, "century_files: não foi possível escrever em %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
