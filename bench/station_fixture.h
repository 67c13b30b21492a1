// A century of days (1901 to 2000, 36,525 lines) written as a station file in a temporary
// directory, for the benchmarks of the reports.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "century_days.h"
#include "records/site_config.h"
#include "records/station_file.h"
#include "eto/daily_estimates.h"
#include "support/station_fixture.h"

namespace benchfixture {

// The days of century_days.h; with a site, the derived values are computed from the
// observations as the program stores them.
class CenturyStationFile {
 public:
  // With `holes`, the days of forEachBenchDayWithHoles.
  explicit CenturyStationFile(std::optional<records::SiteConfig> site = std::nullopt, bool holes = false) {
    std::string pattern = (std::filesystem::temp_directory_path() / "solanta-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    path_ = dir_ + "/Century.agm";
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    auto write = [&](records::DailyRecord r) {
      if (site) {
        const records::RoundedDate date{static_cast<std::int16_t>(r.day), static_cast<std::int16_t>(r.month),
                                     static_cast<std::int16_t>(r.year)};
        eto::computeDailyEstimates(date, *site, r);
        records::markDerivedOfMissing(r);
      }
      out << *records::formatStationLine(r);
      ++lines_;
    };
    if (holes) {
      forEachBenchDayWithHoles(kLastYear - kFirstYear + 1, write);
    } else {
      forEachBenchDay(kLastYear - kFirstYear + 1, write);
    }
    bytes_ = static_cast<std::int64_t>(out.tellp());
  }
  ~CenturyStationFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  CenturyStationFile(const CenturyStationFile&) = delete;
  CenturyStationFile& operator=(const CenturyStationFile&) = delete;

  // File system path; station file names in CP850 are the same for this ASCII path.
  const std::string& path() const { return path_; }
  std::int64_t bytes() const { return bytes_; }
  int lines() const { return lines_; }

 private:
  std::string dir_;
  std::string path_;
  std::int64_t bytes_ = 0;
  int lines_ = 0;
};

// One file for the whole benchmark run.
inline const CenturyStationFile& centuryStationFile() {
  static const CenturyStationFile file;
  return file;
}

// The site of computedCenturyStationFile: 20.4 degrees south, 335 m.
inline records::SiteConfig centurySite() { return testsupport::fixtureSite(); }

// The century with its derived values computed for centurySite, as a checked record holds them.
inline const CenturyStationFile& computedCenturyStationFile() {
  static const CenturyStationFile file(centurySite());
  return file;
}

// The century with holes (forEachBenchDayWithHoles), for the same benchmarks.
inline const CenturyStationFile& centuryHolesStationFile() {
  static const CenturyStationFile file(std::nullopt, true);
  return file;
}

}  // namespace benchfixture
