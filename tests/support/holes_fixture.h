// Records with holes in memory: every day of 1995 and 1996 with simple values, and a way to
// mark a value missing (a quiet NaN) on a run of days.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/station_file.h"

namespace testsupport {

inline constexpr double kMissingValue = std::numeric_limits<double>::quiet_NaN();

// Tbs 20 + day / 10, Tbu 17, Tmax 30, Tmin 10, INS 8, rain 2 mm (4 in 1996), pan 5, wind 100,
// UR 70, the five ETo values 1 to 5 mm.
inline std::vector<records::DailyRecord> twoYearsOfDays() {
  std::vector<records::DailyRecord> days;
  for (int year : {1995, 1996})
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= records::daysInMonth(m, year); ++d) {
        records::DailyRecord r;
        r.day = d, r.month = m, r.year = year;
        r.dryBulbTemp = 20 + d / 10.0;
        r.wetBulbTemp = 17, r.maxTemp = 30, r.minTemp = 10, r.sunshineHours = 8;
        r.precipitation = year == 1995 ? 2 : 4;
        r.panEvaporation = 5, r.wind = 100, r.relativeHumidity = 70;
        r.etoPan = 1, r.etoPenman = 2, r.etoRadiation = 3, r.etoLinacre = 4, r.etoHargreaves = 5;
        days.push_back(r);
      }
  return days;
}

// Marks `field` missing on days first..last of month/year.
inline void markMissing(std::vector<records::DailyRecord>& days, double records::DailyRecord::*field, int year,
                        int month, int first, int last) {
  for (records::DailyRecord& r : days)
    if (r.year == year && r.month == month && r.day >= first && r.day <= last) r.*field = kMissingValue;
}

// The days as a station file holds them, NA for each missing value.
inline std::string stationTextOf(const std::vector<records::DailyRecord>& days) {
  std::string text;
  for (const records::DailyRecord& r : days) text += *records::formatStationLine(r);
  return text;
}

}  // namespace testsupport
