// Calendar order, gaps and repeats of the dates of a record.
#include "records/date_sequence.h"

namespace records {

std::optional<DateFinding> DateSequence::next(const Date& date, long line) {
  const std::optional<long> number = calendarDayNumber(date);
  if (!number) return DateFinding{DateFault::notACalendarDate, date, {}, 0, 0};
  const std::optional<long> latest = latestDayNumber_;
  // This and the next return leave the latest date as it was, so a stray earlier day does not
  // shift what later days are judged against.
  if (latest && *number < *latest) return DateFinding{DateFault::outOfOrder, date, latestDate_, latestLine_, 0};
  if (latest && *number == *latest) return DateFinding{DateFault::storedTwice, date, latestDate_, latestLine_, 0};
  // Kept before the update, since a gap is reported against the date before it.
  const Date before = latestDate_;
  const long beforeLine = latestLine_;
  latestDayNumber_ = number;
  latestDate_ = date;
  latestLine_ = line;
  if (!latest || *number == *latest + 1) return std::nullopt;
  // From 5/1/1995 to 9/1/1995 the numbers differ by 4, so 3 days are missing.
  return DateFinding{DateFault::missingDays, date, before, beforeLine, *number - *latest - 1};
}

}  // namespace records
