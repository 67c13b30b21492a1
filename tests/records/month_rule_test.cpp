// The month rule: which month of a year gives a mean or a total, and the period's values.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "records/month_rule.h"

namespace records {
namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Every day of a month of `length` days but those listed.
DaysOfMonth allBut(int length, std::initializer_list<int> missingDays) {
  DaysOfMonth days = allDaysOf(length);
  for (int d : missingDays) days &= ~(DaysOfMonth{1} << (d - 1));
  return days;
}

TEST(MonthRule, AMonthGivesAMeanUpToFiveMissingDaysAndThreeInARow) {
  struct Case {
    const char* what;
    DaysOfMonth withValue;
    int length;
    int longestRun;
    bool mean;
    bool total;
  };
  const Case cases[] = {
      {"every day", allDaysOf(31), 31, 0, true, true},
      {"one day missing", allBut(31, {15}), 31, 1, true, false},
      {"five scattered", allBut(30, {1, 5, 10, 20, 30}), 30, 1, true, false},
      {"six scattered", allBut(30, {1, 5, 10, 15, 20, 30}), 30, 1, false, false},
      {"three in a row", allBut(31, {10, 11, 12}), 31, 3, true, false},
      {"four in a row", allBut(31, {10, 11, 12, 13}), 31, 4, false, false},
      {"four in a row at the start", allBut(28, {1, 2, 3, 4}), 28, 4, false, false},
      {"three at the end of February", allBut(29, {27, 28, 29}), 29, 3, true, false},
      {"no day", 0, 31, 31, false, false},
      // A 29 February of a 28-day February is not a day of the month: the month is whole.
      {"bits beyond the month", allDaysOf(31), 28, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(longestMissingRun(c.withValue, c.length), c.longestRun);
    EXPECT_EQ(givesMean(c.withValue, c.length), c.mean);
    EXPECT_EQ(givesTotal(c.withValue, c.length), c.total);
  }
  EXPECT_FALSE(givesMean(allDaysOf(31), 0));  // a month without a length
  EXPECT_FALSE(givesTotal(allDaysOf(31), 0));
}

TEST(MonthRule, TheYearsOfAPeriodAreItsWholeYears) {
  EXPECT_EQ(yearsOfPeriod(1995, 1996), 2);
  EXPECT_EQ(yearsOfPeriod(1995, 1995), 1);
  EXPECT_EQ(yearsOfPeriod(1996, 1995), 0);
  EXPECT_EQ(yearsOfPeriod(1995.5, 1997), 2);  // 1996 and 1997 fall in it
  EXPECT_EQ(yearsOfPeriod(kMissing, 1997), 0);
}

// January of 1995 whole, January of 1996 with the value missing on the given days.
MonthRuleSums<1> twoJanuaries(std::initializer_list<int> missing1996) {
  MonthRuleSums<1> sums;
  for (int year : {1995, 1996})
    for (int d = 1; d <= 31; ++d) {
      bool missing = false;
      for (int m : missing1996) missing = missing || (year == 1996 && m == d);
      sums.add(d, 1, year, {missing ? kMissing : year - 1990.0});  // 5 in 1995, 6 in 1996
    }
  return sums;
}

TEST(MonthRule, APeriodTakesTheDaysOfPassingYearsForMeansAndCompleteYearsForTotals) {
  const MonthRuleSums<1> whole = twoJanuaries({});
  EXPECT_DOUBLE_EQ(whole.means(0)[0].value, 5.5);
  EXPECT_DOUBLE_EQ(whole.totals(0)[0].value, (31 * 5 + 31 * 6) / 2.0);
  EXPECT_EQ(whole.totals(0)[0].years, 2);

  // Two days missing: 1996 still gives a mean over its 29 days, but no total.
  const MonthRuleSums<1> two = twoJanuaries({3, 17});
  EXPECT_EQ(two.missingValues(0), 2);
  EXPECT_DOUBLE_EQ(two.means(0)[0].value, (31 * 5 + 29 * 6) / 60.0);
  EXPECT_EQ(two.means(0)[0].years, 2);
  EXPECT_EQ(two.means(0)[0].days, 60);
  EXPECT_DOUBLE_EQ(two.totals(0)[0].value, 31 * 5);
  EXPECT_EQ(two.totals(0)[0].years, 1);

  // Four in a row: 1996 gives neither; the period rests on 1995.
  const MonthRuleSums<1> run = twoJanuaries({10, 11, 12, 13});
  EXPECT_DOUBLE_EQ(run.means(0)[0].value, 5);
  EXPECT_EQ(run.means(0)[0].years, 1);

  // A month no year holds has no value at all, never 0.
  EXPECT_FALSE(whole.means(0)[1].has());
  EXPECT_TRUE(std::isnan(whole.totals(0)[1].value));
  EXPECT_EQ(whole.totals(0)[1].years, 0);
}

TEST(MonthRule, ADayTheRecordDoesNotHoldIsMissingAndTheOrderOfDaysDoesNotMatter) {
  MonthRuleSums<1> sums;
  // March 1995 from the 7th on (the record starts there), then January 1995, out of order.
  for (int d = 7; d <= 31; ++d) sums.add(d, 3, 1995, {1});
  for (int d = 31; d >= 1; --d) sums.add(d, 1, 1995, {2});
  sums.add(32, 1, 1995, {1000});         // no day of January: joins nothing
  sums.add(29, 2, 1995, {1000});         // nor this one
  EXPECT_FALSE(sums.means(0)[2].has());  // six days missing
  EXPECT_FALSE(sums.totals(0)[2].has());
  EXPECT_DOUBLE_EQ(sums.totals(0)[0].value, 62);
  EXPECT_FALSE(sums.means(0)[1].has());
  EXPECT_EQ(sums.months().size(), 2u);
}

// What is missing is kept apart for the months that miss a value; a copy of the sums is a
// copy of it, and changing one leaves the other as it was.
TEST(MonthRule, ACopyOfTheSumsKeepsWhatIsMissingOnItsOwn) {
  MonthRuleSums<2> sums;
  for (int d = 1; d <= 30; ++d) sums.add(d, 4, 2001, {d <= 4 ? kMissing : 1.0, 2.0});  // four in a row
  for (int d = 1; d <= 31; ++d) sums.add(d, 5, 2001, {1.0, 2.0});
  MonthRuleSums<2> copy = sums;
  EXPECT_FALSE(copy.means(0)[3].has());
  EXPECT_TRUE(copy.means(0)[4].has());
  EXPECT_DOUBLE_EQ(copy.totals(1)[3].value, 60);
  EXPECT_EQ(copy.months()[0].missing(0), allDaysOf(4));
  EXPECT_EQ(copy.months()[1].missing(0), 0u);
  for (int d = 1; d <= 31; ++d) copy.add(d, 5, 2001, {kMissing, 2.0});  // May taken twice, missing
  EXPECT_FALSE(copy.means(0)[4].has());
  EXPECT_TRUE(sums.means(0)[4].has());
  EXPECT_EQ(sums.months()[1].missing(0), 0u);
  EXPECT_EQ(sums.missingValues(0), 4);
}

}  // namespace
}  // namespace records
