// The dates of a record as it is read, line after line: a date outside the calendar, out of
// calendar order, after a gap, or stored twice. The findings are data; the command line
// words them (cli/date_findings.h).
#pragma once

#include <optional>

#include "records/date.h"

namespace records {

enum class DateFault { notACalendarDate, outOfOrder, missingDays, storedTwice };

struct DateFinding {
  DateFault fault = DateFault::notACalendarDate;
  Date date{};  // the date of the line
  // The latest date read before it and its line: the date it is out of order against or
  // repeats, or the last one before the gap. Unset for a date outside the calendar.
  Date latestDate{};
  long latestLine = 0;
  long missingDays = 0;  // the days of the gap
};

// Each date is held against the latest date read so far (not just the line before), so that
// one stray date gives one finding and the days after it are judged as before it.
class DateSequence {
 public:
  // The finding of the date of the given line, or nothing for a date in order.
  std::optional<DateFinding> next(const Date& date, long line);

 private:
  std::optional<long> latestDayNumber_;
  Date latestDate_{};
  long latestLine_ = 0;
};

}  // namespace records
