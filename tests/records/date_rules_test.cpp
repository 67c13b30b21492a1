// The date that follows a stored day.
#include <gtest/gtest.h>

#include <cmath>

#include "records/date_rules.h"

namespace {

// Checks the step from one day to the next and the running day number against each other. The
// table gives single steps: month ends, odd fields and dates that have no successor. The long walk
// then feeds each result of nextExpectedDate back in and expects calendarDayNumber to rise by one.
// A last test lists dates that have no number.
struct NextDateCase {
  records::Date last;
  records::Date expected;
};

TEST(NextExpectedDate, FollowsTheMonthLengths) {
  // The month is rounded to find its length, but the field itself is kept within a month: 0.6
  // counts as January with 31 days, so day 30 becomes 31 and the month stays 0.6.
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
  // At 365.25 days a year on average, these 775,920 steps cover about 2,124 years, from year -9
  // into 2115, past the 2100 checked below.
  for (int i = 0; i < 366 * 2120; ++i) {
    date = records::nextExpectedDate(date);
    const std::optional<long> number = records::calendarDayNumber(date);
    ASSERT_TRUE(number.has_value()) << date.day << "/" << date.month << "/" << date.year;
    ASSERT_EQ(*number, *previous + 1) << date.day << "/" << date.month << "/" << date.year;
    previous = number;
  }
  EXPECT_GT(date.year, 2100);
  EXPECT_EQ(records::calendarDayNumber({1, 1, 0}), 0);
  EXPECT_EQ(records::calendarDayNumber({1, 1, 1}), 366);  // year 0 is a leap year
}

TEST(CalendarDayNumber, NothingForADateOutsideTheCalendar) {
  // Fields have to be whole here: a month of 1.5 is refused, although nextExpectedDate works with
  // a month of 11.6.
  const records::Date dates[] = {{31, 4, 1995}, {29, 2, 1995}, {0, 1, 1995}, {1, 0, 1995}, {1, 13, 1995},
                              {1.5, 1, 1995}, {1, 1.5, 1995}, {1, 1, 1995.5}, {1, 1, 40000}, {NAN, 1, 1995}};
  for (const records::Date& d : dates)
    EXPECT_FALSE(records::calendarDayNumber(d).has_value()) << d.day << "/" << d.month << "/" << d.year;
  EXPECT_TRUE(records::calendarDayNumber({29, 2, 1900}).has_value());
}

}  // namespace
