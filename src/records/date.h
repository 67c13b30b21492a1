// The date of a day and its rules, in one place: the calendar of the station (month
// lengths, every year divisible by 4 a leap year), the rounding into the 16-bit fields
// that index the month tables, the checks a typed date must pass, the date that follows a
// stored day, and calendar order. Its D/M/A text is in records/date_text.h.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace records {

// A day, month and year as typed or as read from a station file. The fields are kept as
// read (not rounded): each rule below decides how it rounds them.
struct Date {
  double day = 0;
  double month = 0;
  double year = 0;
};

// Field by field: the dialogs compare a typed date with the expected one as numbers.
inline bool operator==(const Date& a, const Date& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// The date of one day as the computation reads it: each field rounded half away from zero
// into a 16-bit integer, as the data-entry dialogs round what is typed.
struct RoundedDate {
  std::int16_t dayInt = 0;
  std::int16_t monthInt = 0;
  std::int16_t yearInt = 0;
};

// The rounded value, or nothing when it does not fit a 16-bit integer (or is no number).
inline std::optional<std::int16_t> roundDateField(double value) {
  // A whole number in range, as every date the program writes, needs no rounding: the
  // summaries place every day of a century by its date, so this is the usual path.
  if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
    const auto whole = static_cast<std::int16_t>(value);
    if (whole == value) return whole;
  }
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::round(value);
  if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

// A stored or typed date as the computation reads it; nothing when a field does not round.
inline std::optional<RoundedDate> roundDate(double day, double month, double year) {
  const std::optional<std::int16_t> dayInt = roundDateField(day);
  const std::optional<std::int16_t> monthInt = roundDateField(month);
  const std::optional<std::int16_t> yearInt = roundDateField(year);
  if (!dayInt || !monthInt || !yearInt) return std::nullopt;
  return RoundedDate{*dayInt, *monthInt, *yearInt};
}

// 28-31, or 0 when the month has no length (a month number outside 1-12). Every year
// divisible by 4 is a leap year: there is no century rule.
constexpr int daysInMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 0;
  }
}

// The slot (0 for January) of a stored month in a twelve-month table: the month rounded
// half away from zero; nothing for a month outside 1-12 (or no number at all).
inline std::optional<std::size_t> monthSlot(double month) {
  // A whole month, as every line the program writes holds, needs no rounding.
  if (month >= 1 && month <= 12) {
    const auto whole = static_cast<std::size_t>(month);
    if (static_cast<double>(whole) == month) return whole - 1;
  }
  const double rounded = std::round(month);
  if (!(rounded >= 1 && rounded <= 12)) return std::nullopt;
  return static_cast<std::size_t>(rounded) - 1;
}

enum class DateCheck {
  accepted,
  dayBeyond31,       // a day above 31 in a month of 31 days
  beyondCalendar,    // any other day beyond its month, or a month above 12
  outOfRange,        // a value that does not round into the 16-bit date fields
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

// Calendar order of two dates, year, then month, then day, each as read: negative, zero or
// positive.
int compareDates(const Date& a, const Date& b);

// True when the date is neither before `from` nor after `to`; a missing end does not limit.
bool withinPeriod(const Date& date, const std::optional<Date>& from, const std::optional<Date>& to);

}  // namespace records
