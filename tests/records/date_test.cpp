// The date of a day and its rules: rounding, month lengths, the entry checks, the date that
// follows a stored day, the calendar number and calendar order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "records/date.h"

namespace {

// Takes the date rules from single numbers up to periods. A field rounds to a 16-bit integer or to
// nothing, and month lengths build on a plain divisible-by-4 leap year; the next date, the day
// number and the entry checks follow those lengths. Ordering and periods compare the fields
// directly. Dates hold doubles, so many rows use fractions, NaN or huge values to show whether a
// rule rounds a field, keeps it or refuses it.
struct NextDateCase {
  records::Date last;
  records::Date expected;
};

TEST(NextExpectedDate, FollowsTheMonthLengths) {
  // 31/11.6/1995 ends the year because 11.6 rounds to 12, and the new date gets a plain 1 as its
  // month. A date that stays in its month keeps that field untouched, such as 0.6.
  const NextDateCase cases[] = {
      {{31, 12, 1994}, {1, 1, 1995}},
      {{31, 1, 1995}, {1, 2, 1995}},
      {{30, 1, 1995}, {31, 1, 1995}},
      {{30, 4, 1995}, {1, 5, 1995}},
      {{1, 1, 1995}, {2, 1, 1995}},
      {{28, 2, 1996}, {29, 2, 1996}},
      {{29, 2, 1996}, {1, 3, 1996}},
      {{28, 2, 1995}, {1, 3, 1995}},
      {{28, 2, 1900}, {29, 2, 1900}},   // every year divisible by 4 has a 29 February
      {{31, 12, 94}, {1, 1, 95}},
      {{31, 12, 99}, {1, 1, 100}},
      {{31, 4, 1995}, {31, 4, 1995}},   // beyond the month: unchanged
      {{0, 0, 0}, {0, 0, 0}},           // a month without length: unchanged
      {{5, 13, 1995}, {5, 13, 1995}},
      {{30.5, 4, 1995}, {30.5, 4, 1995}},  // between N - 1 and N: unchanged
      {{0, 1, 1995}, {1, 1, 1995}},
      {{31, 11.6, 1995}, {1, 1, 1996}},  // the month as rounded says December
      {{30, 0.6, 1995}, {31, 0.6, 1995}},
      {{5, 1, 40000}, {5, 1, 40000}},    // a year beyond the date integers: no length
  };
  for (const NextDateCase& c : cases) {
    records::Date next = records::nextExpectedDate(c.last);
    EXPECT_EQ(next.day, c.expected.day) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.month, c.expected.month) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.year, c.expected.year) << c.last.day << "/" << c.last.month << "/" << c.last.year;
  }
}

}  // namespace

namespace {

TEST(CalendarDayNumber, ConsecutiveDaysDifferByOneAcrossCenturiesAndYearZero) {
  records::Date date{1, 1, -9};
  std::optional<long> previous = records::calendarDayNumber(date);
  ASSERT_TRUE(previous.has_value());
  for (int i = 0; i < 366 * 2120; ++i) {
    date = records::nextExpectedDate(date);
    const std::optional<long> number = records::calendarDayNumber(date);
    ASSERT_TRUE(number.has_value()) << date.day << "/" << date.month << "/" << date.year;
    // A date that nextExpectedDate left unchanged would repeat its number and fail here. ASSERT
    // ends the walk at the first break, since every later step builds on it.
    ASSERT_EQ(*number, *previous + 1) << date.day << "/" << date.month << "/" << date.year;
    previous = number;
  }
  EXPECT_GT(date.year, 2100);
  // The walk proves differences only; these two values fix the origin at 1 January of year 0.
  EXPECT_EQ(records::calendarDayNumber({1, 1, 0}), 0);
  EXPECT_EQ(records::calendarDayNumber({1, 1, 1}), 366);  // year 0 is a leap year
}

TEST(CalendarDayNumber, NothingForADateOutsideTheCalendar) {
  // The rows pass a month's end, name no day or month, hold a fraction or NaN, or leave the 16-bit
  // range. Fractions are refused, although roundDateField would turn 1.5 into 2.
  const records::Date dates[] = {{31, 4, 1995}, {29, 2, 1995}, {0, 1, 1995}, {1, 0, 1995}, {1, 13, 1995},
                              {1.5, 1, 1995}, {1, 1.5, 1995}, {1, 1, 1995.5}, {1, 1, 40000}, {NAN, 1, 1995}};
  for (const records::Date& d : dates)
    EXPECT_FALSE(records::calendarDayNumber(d).has_value()) << d.day << "/" << d.month << "/" << d.year;
  EXPECT_TRUE(records::calendarDayNumber({29, 2, 1900}).has_value());
}

}  // namespace

namespace {

TEST(DateFields, RoundHalfAwayFromZeroIntoSixteenBits) {
  struct Case {
    double value;
    std::optional<std::int16_t> rounded;
  };
  // The range is tested on the rounded value: 32767.4 becomes 32767 and fits, 32767.5 becomes
  // 32768 and does not. At the lower end -32768.4 fits and -32768.5 does not.
  const Case cases[] = {
      {1, 1},          {1.4, 1},         {1.5, 2},        {2.5, 3},           {-1.5, -2},
      {-0.4, 0},       {32767, 32767},   {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.4, -32768},
      {-32768.5, std::nullopt}, {1e9, std::nullopt}, {NAN, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(records::roundDateField(c.value), c.rounded) << c.value;
}

TEST(DateFields, ADateRoundsOnlyWhenEveryFieldDoes) {
  const std::optional<records::RoundedDate> rounded = records::roundDate(14.5, 6.6, 1995.4);
  ASSERT_TRUE(rounded.has_value());
  EXPECT_EQ(rounded->dayInt, 15);
  EXPECT_EQ(rounded->monthInt, 7);
  EXPECT_EQ(rounded->yearInt, 1995);
  EXPECT_FALSE(records::roundDate(1, 1, 40000).has_value());
  EXPECT_FALSE(records::roundDate(NAN, 1, 1995).has_value());
}

TEST(Calendar, MonthLengthsWithoutACenturyRule) {
  struct Case {
    int month, year, days;
  };
  // Divisibility by 4 holds for 0 and -4 too. 95 is taken as the year 95, which leaves remainder
  // 3, hence 28 days. A month outside 1 to 12 has length 0.
  const Case cases[] = {
      {1, 1995, 31}, {3, 1995, 31}, {4, 1995, 30}, {6, 1995, 30}, {7, 1995, 31}, {8, 1995, 31},
      {9, 1995, 30}, {11, 1995, 30}, {12, 1995, 31}, {2, 1995, 28}, {2, 1996, 29}, {2, 1900, 29},
      {2, 95, 28},   {2, 0, 29},     {2, -4, 29},    {0, 1995, 0},  {13, 1995, 0}, {-1, 1995, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(records::daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// A slot is the rounded month less one: 11.6 gives 12 and slot 11. 0.4 rounds to 0 and 12.5 to 13,
// so neither has a slot.
TEST(Calendar, MonthSlotsOfStoredMonths) {
  EXPECT_EQ(records::monthSlot(1), 0u);
  EXPECT_EQ(records::monthSlot(12), 11u);
  EXPECT_EQ(records::monthSlot(11.6), 11u);
  EXPECT_EQ(records::monthSlot(0.5), 0u);  // half away from zero
  for (double month : {0.0, 0.4, 12.5, 13.0, -1.0, double(NAN)})
    EXPECT_FALSE(records::monthSlot(month).has_value()) << month;
}

// The dates the data-entry dialogs accept and the two ways they refuse one.
TEST(EntryDate, MonthLengthsOnTheDateAsTyped) {
  using records::DateCheck;
  struct Case {
    records::Date date;
    DateCheck check;
  };
  // The rows fix the order of the checks: a day of 1e10 is outOfRange before it is dayBeyond31,
  // and 32/11.6 is dayBeyond31 before month lengths count. There is no lower limit within the
  // 16-bit range, so 0/0 and day -5 pass. A month of 12.4 is refused although it would round to
  // 12.
  const Case cases[] = {
      {{31, 1, 1995}, DateCheck::accepted},         {{30, 4, 1995}, DateCheck::accepted},
      {{29, 2, 1996}, DateCheck::accepted},         {{28, 2, 1995}, DateCheck::accepted},
      {{32, 1, 1995}, DateCheck::dayBeyond31},      {{31, 4, 1995}, DateCheck::beyondCalendar},
      {{29, 2, 1995}, DateCheck::beyondCalendar},   {{30, 2, 1996}, DateCheck::beyondCalendar},
      {{1, 13, 1995}, DateCheck::beyondCalendar},   {{0, 0, 1995}, DateCheck::accepted},
      {{-5, 1, 1995}, DateCheck::accepted},         {{31.5, 1, 1995}, DateCheck::dayBeyond31},
      {{31, 11.6, 1995}, DateCheck::accepted},      // tested as December
      {{32, 11.6, 1995}, DateCheck::dayBeyond31},   {{1, 12.4, 1995}, DateCheck::beyondCalendar},
      {{1, 1, 1e10}, DateCheck::outOfRange},        {{1e10, 1, 1995}, DateCheck::outOfRange},
      {{1, -40000, 1995}, DateCheck::outOfRange},
  };
  for (const Case& c : cases)
    EXPECT_EQ(records::validateEntryDate(c.date.day, c.date.month, c.date.year), c.check)
        << c.date.day << "/" << c.date.month << "/" << c.date.year;
}

// Callers can rely on the sign of the result only. 31/12/1995 comes first although its day and
// month are larger, since the year decides before them.
TEST(CalendarOrder, YearThenMonthThenDayAsRead) {
  EXPECT_LT(records::compareDates({31, 12, 1995}, {1, 1, 1996}), 0);
  EXPECT_GT(records::compareDates({2, 2, 1996}, {31, 1, 1996}), 0);
  EXPECT_EQ(records::compareDates({1.0, 2, 1996}, {1, 2.0, 1996}), 0);
  EXPECT_LT(records::compareDates({1, 1, 95}, {1, 1, 1995}), 0);  // a two-digit year is a year 95
}

TEST(CalendarOrder, WithinAPeriodBothEndsIncludedEitherMissing) {
  const records::Date from{1, 3, 1995};
  const records::Date to{31, 3, 1995};
  EXPECT_TRUE(records::withinPeriod({1, 3, 1995}, from, to));
  EXPECT_TRUE(records::withinPeriod({31, 3, 1995}, from, to));
  EXPECT_FALSE(records::withinPeriod({28, 2, 1995}, from, to));
  EXPECT_FALSE(records::withinPeriod({1, 4, 1995}, from, to));
  // nullopt leaves its side of the period open; with both ends missing there is no limit at all.
  EXPECT_TRUE(records::withinPeriod({1, 1, 1900}, std::nullopt, to));
  EXPECT_TRUE(records::withinPeriod({1, 1, 2100}, from, std::nullopt));
  EXPECT_TRUE(records::withinPeriod({1, 1, 2100}, std::nullopt, std::nullopt));
}

}  // namespace
