// The last stored date of a station file and the next expected one.
#include "records/stored_dates.h"

#include "records/date.h"
#include "records/station_scan.h"

namespace records {

StoredDates readStoredDates(const std::string& path, ReadLock lock) {
  StationFileScan scan(path, lock);
  StoredDates dates;
  const bool empty = scan.holdsNoDay();  // it still reads one line of zeros, as every reader does
  while (scan.nextDate(dates.last.day, dates.last.month, dates.last.year)) {
    if (++dates.days == 1) dates.first = dates.last;
  }
  // A damaged file keeps the days read before the damage: the last good one is where a
  // writer's refusal tells the user to cut.
  if (scan.status() == FileStatus::Damaged)
    return {scan.status(), scan.error(), dates.last, {}, false, dates.first, dates.days};
  if (scan.status() != FileStatus::Ok) return {scan.status(), scan.error(), {}, {}, false, {}, 0};
  if (empty) dates.days = 0;
  dates.next = nextExpectedDate(dates.last);
  dates.textBehindEndMark = scan.textBehindEndMark();
  return dates;
}

}  // namespace records
