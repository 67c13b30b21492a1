// The last stored date of a station file and the next expected one.
#include "core/stored_dates.h"

#include "core/date_rules.h"
#include "core/station_scan.h"

namespace core {

StoredDates readStoredDates(const std::string& cp850Name) {
  StationFileScan scan(cp850Name);
  StoredDates dates;
  const bool empty = scan.holdsNoDay();  // it still reads one line of zeros, as every reader does
  while (scan.nextDate(dates.last.day, dates.last.month, dates.last.year)) {
    if (++dates.days == 1) dates.first = dates.last;
  }
  if (scan.status() != FileStatus::Ok) return {scan.status(), scan.error(), {}, {}, false, {}, 0};
  if (empty) dates.days = 0;
  dates.next = nextExpectedDate(dates.last);
  dates.textBehindEndMark = scan.textBehindEndMark();
  return dates;
}

}  // namespace core
