// Calendar order, gaps and repeats of the dates of a record.
#include "cli/date_sequence.h"

#include "numbers/plain_number.h"
#include "records/date_format.h"
#include "records/date_rules.h"

namespace cli {

std::optional<DateFinding> DateSequence::next(const records::Date& date, long line) {
  // A date outside the calendar has no day number to compare, so it is reported without becoming
  // the latest date.
  const std::optional<long> number = records::calendarDayNumber(date);
  if (!number) return DateFinding{DateFault::notACalendarDate, records::storedDateText(date), "data fora do calendário"};
  const std::optional<long> latest = latestDayNumber_;
  // Returns before the latest date is updated: after day 10, a stray day 4 is reported and day 11
  // still counts as in order.
  if (latest && *number < *latest)
    return DateFinding{DateFault::outOfOrder, records::storedDateText(date),
                       "data fora de ordem: anterior a " + records::storedDateText(latestDate_) + " (linha " +
                           std::to_string(latestLine_) + ")"};
  if (latest && *number == *latest)
    return DateFinding{DateFault::storedTwice, records::storedDateText(date),
                       "dia gravado duas vezes: repete a linha " + std::to_string(latestLine_)};
  // The gap message below names the previous latest date, which the next lines overwrite.
  const records::Date before = latestDate_;
  latestDayNumber_ = number;
  latestDate_ = date;
  latestLine_ = line;
  // The first valid date has nothing before it and so shows no gap.
  if (!latest || *number == *latest + 1) return std::nullopt;
  // Day numbers 10 and 14 leave 3 days missing. The latest date has already moved to 14, so the
  // gap is reported once.
  const long missing = *number - *latest - 1;
  return DateFinding{DateFault::missingDays, std::to_string(missing),
                     (missing == 1 ? "falta 1 dia" : "faltam " + std::to_string(missing) + " dias") +
                         " entre " + records::storedDateText(before) + " e " + records::storedDateText(date)};
}

}  // namespace cli
