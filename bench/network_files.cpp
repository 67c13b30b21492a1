// Writes a network of stations for the whole-process comparison (whole_process.sh): STATIONS
// station files of YEARS years each (the benchmark station's days from 1901 on, the same
// bytes in every file, each a file of its own), E000.agm, E001.agm, ..., Config.agm (the
// site of the test fixtures) and names.txt, the station names one a line, in order.
//
//   network_files DIR STATIONS YEARS
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "century_days.h"
#include "records/station_file.h"
#include "support/station_fixture.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "uso: network_files DIRETORIO ESTACOES ANOS\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int stations = std::atoi(argv[2]);
  const int years = std::atoi(argv[3]);
  if (stations < 1 || stations > 9999 || years < 1) {
    std::fprintf(stderr, "network_files: de 1 a 9999 estações, um ano ou mais\n");
    return 2;
  }
  std::string record;
  benchfixture::forEachBenchDay(years, [&](const records::DailyRecord& r) { record += *records::formatStationLine(r); });
  std::ofstream names(dir + "/names.txt", std::ios::binary | std::ios::trunc);
  for (int s = 0; s < stations; ++s) {
    char name[16];
    std::snprintf(name, sizeof name, "E%03d", s);
    std::ofstream station(dir + "/" + name + ".agm", std::ios::binary | std::ios::trunc);
    station << record;
    names << name << '\n';
    if (!station.flush()) {
      std::fprintf(stderr, "network_files: não foi possível escrever %s/%s.agm\n", dir.c_str(), name);
      return 1;
    }
  }
  std::ofstream site(dir + "/Config.agm", std::ios::binary | std::ios::trunc);
  site << testsupport::fixtureConfigFile();
  if (!names.flush() || !site.flush()) {
    std::fprintf(stderr, "network_files: não foi possível escrever em %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
