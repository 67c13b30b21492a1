// The calendar rules a day's date must pass before it is stored, and the date that
// follows a stored day. Pure: the dialogs and the import apply the same rules.
#pragma once

#include <optional>

#include "records/date.h"

namespace records {

enum class DateCheck {
  accepted,
  dayBeyond31,       // a day above 31 in a month of 31 days
  beyondCalendar,    // any other day beyond its month, or a month above 12
  outOfRange,        // a value that does not round into the 16-bit date integers
};

// The month-length tests on the date as typed (the month rounded, the day as typed); a day
// or month of 0 or below passes, and a rounded month outside 1-12 skips the day test.
DateCheck validateEntryDate(double day, double month, double year);

// The day after `last`, by the month lengths of daysInMonth on the rounded month and
// year: a day below N - 1 moves on by one, the day N - 1 becomes N, the day N becomes
// the first of the next month (after December, January of the next year); any other
// day (beyond the month, or between N - 1 and N), or a month without length, leaves
// the date unchanged. The day and month are worked on as read, not rounded.
Date nextExpectedDate(const Date& last);

// The day's number in the station's calendar (daysInMonth), counted from 1 January of year 0,
// for a date of whole numbers with a month of 1-12, a day within it and a 16-bit year; nothing
// for any other date. Consecutive days differ by 1.
std::optional<long> calendarDayNumber(const Date& date);

}  // namespace records
