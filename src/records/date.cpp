// The rules of a day's date: its checks, the date that follows it, its calendar order.
#include "records/date.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace records {

namespace {

constexpr int kDecember = 12;

// Days in the rounded month of the rounded year; 0 also when either does not fit 16 bits, which
// nextExpectedDate takes as "leave the date alone".
int lengthOf(const Date& date) {
  std::optional<std::int16_t> month = roundDateField(date.month);
  std::optional<std::int16_t> year = roundDateField(date.year);
  if (!month || !year) return 0;
  return daysInMonth(*month, *year);
}

}  // namespace

DateCheck validateEntryDate(double day, double month, double year) {
  std::optional<std::int16_t> dayInt = roundDateField(day);
  std::optional<std::int16_t> monthInt = roundDateField(month);
  std::optional<std::int16_t> yearInt = roundDateField(year);
  if (!dayInt || !monthInt || !yearInt) return DateCheck::outOfRange;
  // The rounded month and year choose the length, but the day is compared as typed: 31.4 in
  // January is dayBeyond31 although it would round to 31, and 30.2 in April is beyondCalendar.
  const int length = daysInMonth(*monthInt, *yearInt);
  if (length == 31 && day > 31) return DateCheck::dayBeyond31;
  if (length != 0 && length != 31 && day > length) return DateCheck::beyondCalendar;
  // Also catches a month such as 12.4, which rounds to December and passes the day tests.
  if (month > 12) return DateCheck::beyondCalendar;
  return DateCheck::accepted;
}

std::optional<long> calendarDayNumber(const Date& date) {
  const std::optional<std::int16_t> year = roundDateField(date.year);
  // A fractional year rounds to something other than itself and is refused here.
  if (!year || *year != date.year) return std::nullopt;
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (!(date.month >= 1 && date.month <= 12) || date.month != std::floor(date.month)) return std::nullopt;
  const int month = static_cast<int>(date.month);
  if (!(date.day >= 1 && date.day <= daysInMonth(month, *year)) || date.day != std::floor(date.day))
    return std::nullopt;
  // Years 0, 4, 8... are leap years: floor((year + 3) / 4) of them come before this one.
  const long leapYearsBefore = (*year + 3 >= 0) ? (*year + 3) / 4 : -((-(*year + 3) + 3) / 4);
  // For 1/3/1996: 365 x 1996 = 728540, plus 499 leap years before it, plus 31 + 29 for the months
  // passed, gives 729099; the first day of a month adds 0. Before year 0 the leap count is
  // negative: -1 for year -4.
  long number = 365L * *year + leapYearsBefore;
  for (int m = 1; m < month; ++m) number += daysInMonth(m, *year);
  return number + static_cast<long>(date.day) - 1;
}

Date nextExpectedDate(const Date& last) {
  Date next = last;
  const int length = lengthOf(last);
  if (length == 0) return next;
  // With 31 days, 29 becomes 30 here, 30 becomes 31 in the last branch, and 31 turns the month. A
  // day of 30.5 meets none of the three and stays.
  if (last.day < length - 1) {
    next.day = last.day + 1;
  } else if (last.day == length) {
    next.day = 1;
    // December is recognised by its rounded month, so 31/12/1995 gives 1/1/1996.
    if (roundDateField(last.month) == kDecember) {
      next.month = 1;
      next.year = last.year + 1;
    } else {
      next.month = last.month + 1;
    }
  } else if (last.day == length - 1) {
    next.day = length;
  }
  return next;
}

int compareDates(const Date& a, const Date& b) {
  if (a.year != b.year) return a.year < b.year ? -1 : 1;
  if (a.month != b.month) return a.month < b.month ? -1 : 1;
  if (a.day != b.day) return a.day < b.day ? -1 : 1;
  return 0;
}

bool withinPeriod(const Date& date, const std::optional<Date>& from, const std::optional<Date>& to) {
  // Both ends belong to the period.
  return !(from && compareDates(date, *from) < 0) && !(to && compareDates(date, *to) > 0);
}

}  // namespace records
