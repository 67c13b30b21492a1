// The date that follows a stored day.
#include <gtest/gtest.h>

#include "core/date_rules.h"

namespace {

struct NextDateCase {
  core::Date last;
  core::Date expected;
};

TEST(NextExpectedDate, FollowsTheMonthLengths) {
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
    core::Date next = core::nextExpectedDate(c.last);
    EXPECT_EQ(next.day, c.expected.day) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.month, c.expected.month) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.year, c.expected.year) << c.last.day << "/" << c.last.month << "/" << c.last.year;
  }
}

}  // namespace
