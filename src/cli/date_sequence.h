// The dates of a record as it is read, line after line: a date outside the calendar, out of
// calendar order, after a gap, or stored twice.
#pragma once

#include <optional>
#include <string>

#include "records/date.h"

namespace cli {

enum class DateFault { notACalendarDate, outOfOrder, missingDays, storedTwice };

struct DateFinding {
  DateFault fault = DateFault::notACalendarDate;
  std::string value;  // the date, or the number of missing days
  std::string rule;   // in words, UTF-8
};

// Each date is held against the latest date read so far (not just the line before), so that
// one stray date gives one finding and the days after it are judged as before it.
class DateSequence {
 public:
  // The finding of the date of the given line, or nothing for a date in order.
  std::optional<DateFinding> next(const records::Date& date, long line);

 private:
  std::optional<long> latestDayNumber_;
  records::Date latestDate_{};
  long latestLine_ = 0;
};

}  // namespace cli
