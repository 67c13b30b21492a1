// Station file bytes for the water balance tests: one line per day between two dates.
#pragma once

#include <functional>
#include <string>

#include "records/date.h"
#include "records/daily_record.h"
#include "records/station_file.h"

namespace balancetest {

struct Day {
  int day, month, year;
};

using Fill = std::function<void(records::DailyRecord&)>;

// Every ETo field distinct, so the column shows which one the method picked; the
// rain of 1991 is twice that of 1990, so the mean over both years is visible.
inline void sampleDay(records::DailyRecord& r) {
  r.etoPan = 3.5;
  r.etoPenman = 4.0;
  r.etoRadiation = 4.5;
  r.etoLinacre = 3.8;
  r.etoHargreaves = 4.2;
  const int m = static_cast<int>(r.month);
  const double rain = (m <= 3 || m >= 11) ? 8.0 : (m >= 6 && m <= 8) ? 0.5 : 3.0;
  r.precipitation = r.year == 1991 ? 2 * rain : rain;
}

// The lines of every day from `from` to `to`, both included, in the stored form.
inline std::string stationDays(Day from, Day to, const Fill& fill = sampleDay) {
  std::string bytes;
  Day d = from;
  for (;;) {
    records::DailyRecord r;
    r.day = d.day;
    r.month = d.month;
    r.year = d.year;
    fill(r);
    bytes += records::formatStationLine(r).value();
    if (d.day == to.day && d.month == to.month && d.year == to.year) return bytes;
    if (++d.day > records::daysInMonth(d.month, d.year)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  }
}

// The sample station: every day of 1990 and 1991.
inline std::string twoYears() { return stationDays({1, 1, 1990}, {31, 12, 1991}); }

}  // namespace balancetest
