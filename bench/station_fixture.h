// A century of days (1901 to 2000, 36,525 lines) written as a station file in a temporary
// directory, for the benchmarks of the reports.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/calendar.h"
#include "core/daily_record.h"
#include "core/site_config.h"
#include "core/station_file.h"
#include "eto/daily_estimates.h"
#include "support/station_fixture.h"

namespace benchfixture {

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2000;
inline constexpr int kCenturyDays = 36525;

// Plausible days of a tropical station: a yearly cycle plus a little noise in every value,
// so every field carries eleven significant digits as a real file does. With a site, the
// derived values are computed from the observations as the program stores them.
class CenturyStationFile {
 public:
  explicit CenturyStationFile(std::optional<core::SiteConfig> site = std::nullopt) : site_(site) {
    std::string pattern = (std::filesystem::temp_directory_path() / "solanta-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    path_ = dir_ + "/Century.agm";
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    int dayOfYear = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year, dayOfYear = 0)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= core::daysInMonth(month, year); ++day, ++dayOfYear) {
          out << *core::formatStationLine(dayAt(day, month, year, dayOfYear));
          ++lines_;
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
  double noise() {  // deterministic, in [-0.5, 0.5)
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed_ >> 11) / 9007199254740992.0 - 0.5;
  }

  core::DailyRecord dayAt(int day, int month, int year, int dayOfYear) {
    const double season = std::cos(2 * 3.14159265358979 * (dayOfYear - 15) / 365.25);
    core::DailyRecord r;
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
    if (site_) {
      const core::RoundedDate date{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                                   static_cast<std::int16_t>(year)};
      eto::computeDailyEstimates(date, *site_, r);
    }
    return r;
  }

  std::optional<core::SiteConfig> site_;
  std::string dir_;
  std::string path_;
  std::int64_t bytes_ = 0;
  int lines_ = 0;
  std::uint64_t seed_ = 1995;
};

// One file for the whole benchmark run.
inline const CenturyStationFile& centuryStationFile() {
  static const CenturyStationFile file;
  return file;
}

// The site of computedCenturyStationFile: 20.4 degrees south, 335 m.
inline core::SiteConfig centurySite() { return testsupport::fixtureSite(); }

// The century with its derived values computed for centurySite, as a checked record holds them.
inline const CenturyStationFile& computedCenturyStationFile() {
  static const CenturyStationFile file(centurySite());
  return file;
}

}  // namespace benchfixture
