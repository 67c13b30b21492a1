// The balance of a record with holes (quiet NaNs): the month rule for its ETo and rain, the
// months without a complete year, and the screens' arithmetic kept for a record without any.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "balance/balance_run.h"
#include "support/holes_fixture.h"

namespace balance {
namespace {

using records::DailyRecord;

// Feeds the days in file order through one accumulator. The method is fixed to Linacre, so holes
// in that ETo column and in the rain are the ones that matter here.
MonthlyMeans pass(const std::vector<DailyRecord>& days, BalanceMode mode = BalanceMode::whole,
                  BalancePeriod period = {}) {
  MonthlyAccumulator accumulator(mode, eto::EtoMethod::linacre, period);
  for (const DailyRecord& r : days) accumulator.add(r);
  return accumulator.finish();
}

TEST(BalanceHoles, WithoutHolesTheScreensArithmeticStaysAndTheRuleAgreesOnWholeYears) {
  const MonthlyMeans means = pass(testsupport::twoYearsOfDays());
  const BalanceRun screens = balanceOfMeans(means);
  const BalanceRun rule = balanceOfMeans(means, kSoilWaterCapacity, BalanceArithmetic::monthRule);
  // With no holes the screens' arithmetic is the default; the rule has to be asked for, as in the
  // second run.
  EXPECT_FALSE(screens.byRule);
  EXPECT_TRUE(rule.byRule);
  ASSERT_EQ(rule.status, BalanceRunStatus::ok);
  for (std::size_t m = 0; m < kMonths; ++m) {
    EXPECT_NEAR(rule.monthlyEto[m], screens.monthlyEto[m], 1e-9);
    EXPECT_NEAR(rule.monthlyPpt[m], screens.monthlyPpt[m], 1e-9);
  }
  EXPECT_EQ(means.byRule.periodYears, 2);
  // 365 days of 1995 and 366 of the leap year 1996.
  EXPECT_EQ(means.countedDays, 731);
}

TEST(BalanceHoles, AMissingValueTurnsTheScreensToTheRule) {
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &DailyRecord::precipitation, 1996, 4, 30, 30);
  testsupport::markMissing(days, &DailyRecord::etoLinacre, 1995, 8, 1, 2);
  testsupport::markMissing(days, &DailyRecord::etoPenman, 1995, 9, 1, 30);  // not the method's: no matter
  const BalanceRun run = balanceOfMeans(pass(days));
  ASSERT_EQ(run.status, BalanceRunStatus::ok);
  EXPECT_TRUE(run.byRule);
  // One day of rain plus two days of Linacre ETo; the 30 Penman days are not counted.
  EXPECT_EQ(run.missingValues(), 3);
  // One missing day drops April of 1996 from the rain mean altogether, so the mean is that of the
  // single year left, not half a sum.
  EXPECT_DOUBLE_EQ(run.monthlyPpt[3], 30 * 2);  // April of 1995 alone
  EXPECT_EQ(run.means.byRule.pptYears[3], 1);
  EXPECT_DOUBLE_EQ(run.monthlyEto[7], 31 * 4);  // August of 1996 alone
  EXPECT_EQ(run.means.byRule.etoYears[7], 1);
  // January is whole in both years: 31 x 2 mm in 1995 and 31 x 4 mm in 1996.
  EXPECT_DOUBLE_EQ(run.monthlyPpt[0], (62 + 124) / 2.0);
  for (std::size_t m = 0; m < kMonths; ++m) EXPECT_FALSE(std::isnan(run.table.months[m].storage)) << m;
}

TEST(BalanceHoles, AMonthWithoutACompleteYearHasNoBalance) {
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  // A different hole in each year would do as well: February is left with no complete year of
  // rain.
  for (int year : {1995, 1996}) testsupport::markMissing(days, &DailyRecord::precipitation, year, 2, 14, 14);
  testsupport::markMissing(days, &DailyRecord::etoLinacre, 1996, 11, 3, 3);
  // Index 334 of 1996 is its 335th day, 30 November in a leap year, and it is the first one
  // erased. The marks for 1996 are set before this, while its days are still there.
  days.erase(days.begin() + 365 + 334, days.end());  // 1996 ends on 29 November: December of 1995 alone
  testsupport::markMissing(days, &DailyRecord::etoLinacre, 1995, 11, 1, 1);
  const BalanceRun run = balanceOfMeans(pass(days));
  EXPECT_EQ(run.status, BalanceRunStatus::incompleteMonths);
  // The months are listed from 1, unlike the table indexes. December is absent from the list
  // because its one complete year, 1995, is enough.
  EXPECT_EQ(run.monthsWithoutYear, (std::vector<int>{2, 11}));
}

TEST(BalanceHoles, ThePeriodOfGeralIsTheYearsOfTheFileAndOfParcialTheTypedYears) {
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  EXPECT_EQ(pass(days).byRule.periodYears, 2);
  // The period spans three typed years although the file covers two; the counted days below still
  // stop at the last day the file holds.
  const MonthlyMeans partial = pass(days, BalanceMode::period, {{1, 1, 1995}, {31, 12, 1997}});
  EXPECT_EQ(partial.byRule.periodYears, 3);
  EXPECT_EQ(partial.byRule.pptYears[0], 2);  // January of 1997 is not in the file
  EXPECT_EQ(partial.firstCountedDay, (records::Date{1, 1, 1995}));
  EXPECT_EQ(partial.lastCountedDay, (records::Date{31, 12, 1996}));
}

}  // namespace
}  // namespace balance
