// Small, valid fixture files for runs over whole sessions (soak test, session fuzzer),
// and the check that a station file is still whole lines, one day after another.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/date.h"
#include "records/config_file.h"
#include "records/daily_record.h"
#include "records/number_reader.h"
#include "records/site_config.h"
#include "records/station_file.h"
#include "eto/daily_estimates.h"

namespace testsupport {

inline records::SiteConfig fixtureSite() {
  records::SiteConfig site{};
  site.panFetch = 10;
  site.albedo = 0.23;
  site.latitude = -20.4;
  site.altitude = 335;
  site.longitude = -54.6;
  site.angstromA = 0.25;
  site.angstromB = 0.5;
  site.soilWaterCapacity = 100;
  site.penmanC = 1;
  site.radiationC = 1;
  return site;
}

inline std::string fixtureConfigFile() { return *records::formatConfigLine(fixtureSite()); }

// The day after day/month/year by the station's calendar.
inline void nextDay(int& day, int& month, int& year) {
  if (++day <= records::daysInMonth(month, year)) return;
  day = 1;
  if (++month <= 12) return;
  month = 1;
  ++year;
}

// `days` plausible days from 28/12/1994 on, computed as the program would store them.
inline std::string fixtureStationFile(int days = 5) {
  std::string bytes;
  int day = 28, month = 12, year = 1994;
  for (int i = 0; i < days; ++i) {
    records::DailyRecord r{};
    r.day = day;
    r.month = month;
    r.year = year;
    r.dryBulbTemp = 25 + i % 3;
    r.wetBulbTemp = 20 + i % 2;
    r.maxTemp = 30;
    r.minTemp = 18;
    r.sunshineHours = 8 - i % 4;
    r.precipitation = i % 3 == 0 ? 12.5 : 0;
    r.panEvaporation = 5;
    r.wind = 100 * 1.15;
    eto::computeDailyEstimates({static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                                static_cast<std::int16_t>(year)},
                               fixtureSite(), r);
    bytes += *records::formatStationLine(r);
    nextDay(day, month, year);
  }
  return bytes;
}

// Empty when the bytes are whole station lines (341 characters and CR LF each), each day
// the one after the day before; otherwise what is wrong.
inline std::string stationFileProblem(std::string_view bytes) {
  constexpr std::size_t width = records::kStationLineWidth + 2;
  if (bytes.size() % width != 0) return "size " + std::to_string(bytes.size()) + " is not whole lines";
  std::optional<int> day, month, year;
  for (std::size_t at = 0; at < bytes.size(); at += width) {
    std::string where = "line " + std::to_string(at / width + 1) + ": ";
    std::string_view line = bytes.substr(at, width);
    if (line.substr(records::kStationLineWidth) != "\r\n") return where + "no CR LF at column 342";
    if (line.substr(0, records::kStationLineWidth).find_first_of("\r\n\x1a") != std::string_view::npos)
      return where + "line end inside the line";
    records::NumberReader reader(line);
    records::DailyRecord r;
    if (!records::readStationLine(reader, r) || !reader.atEnd()) return where + "unreadable";
    if (std::fabs(r.day) > 1e6 || std::fabs(r.month) > 1e6 || std::fabs(r.year) > 1e6)
      return where + "date out of range";
    // Dates count as the program rounds them: halves away from zero.
    int rd = static_cast<int>(std::round(r.day)), rm = static_cast<int>(std::round(r.month)),
        ry = static_cast<int>(std::round(r.year));
    if (day) {
      int d = *day, m = *month, y = *year;
      nextDay(d, m, y);
      if (rd != d || rm != m || ry != y) return where + "not the day after the line before";
    }
    day = rd;
    month = rm;
    year = ry;
  }
  return {};
}

}  // namespace testsupport
