// The climate report of a record with holes (missing values are quiet NaNs): the month rule,
// and the legacy arithmetic kept for a record without any.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "report/climate_table.h"
#include "support/holes_fixture.h"

namespace report {
namespace {

using records::DailyRecord;
using testsupport::twoYearsOfDays;

void missing(std::vector<DailyRecord>& days, double DailyRecord::*field, int year, int month, int first, int last) {
  testsupport::markMissing(days, field, year, month, first, last);
}

ClimateTable report(ClimatePeriod period, const std::vector<DailyRecord>& days) {
  ClimateReportBuilder builder(period, {});
  for (const DailyRecord& r : days) builder.add(r);
  return builder.finish();
}

TEST(ClimateHoles, ARecordWithoutHolesGivesTheScreensValuesByTheRuleToo) {
  const ClimateTable t = report({1995, 1996}, twoYearsOfDays());
  EXPECT_EQ(t.byRule.missingShownValues(), 0);
  for (std::size_t m = 0; m < kMonths; ++m)
    for (std::size_t q = 0; q < kShownQuantities; ++q) {
      EXPECT_NEAR(t.byRule.months[m].*kClimateFields[q], t.months[m].*kClimateFields[q], 1e-9) << m << "," << q;
      EXPECT_EQ(t.byRule.years[m][q], 2);
    }
  EXPECT_EQ(t.byRule.periodYears, 2);
  EXPECT_NEAR(t.byRule.annual.precipitation, t.annual.precipitation, 1e-9);
  EXPECT_NEAR(t.byRule.annual.dryBulbTemp, t.annual.dryBulbTemp, 1e-9);
}

TEST(ClimateHoles, APeriodLongerThanTheRecordNoLongerHalvesItsTotals) {
  std::vector<DailyRecord> days = twoYearsOfDays();
  days.erase(days.begin() + 365 + 31, days.end());  // 1995 and January 1996
  const ClimateTable t = report({1995, 1996}, days);
  // The screens divide by the two years of the period; the rule by the complete years.
  EXPECT_DOUBLE_EQ(t.months[1].precipitation, 28.0 * 2 / 2);
  EXPECT_DOUBLE_EQ(t.byRule.months[1].precipitation, 28.0 * 2);
  EXPECT_EQ(t.byRule.years[1][kPrecipitationQuantity], 1);
  EXPECT_DOUBLE_EQ(t.byRule.months[0].precipitation, (31.0 * 2 + 31.0 * 4) / 2);
  EXPECT_EQ(t.byRule.years[0][kPrecipitationQuantity], 2);
}

TEST(ClimateHoles, MissingValuesFollowTheRuleAndAreNeverZeros) {
  std::vector<DailyRecord> days = twoYearsOfDays();
  missing(days, &DailyRecord::sunshineHours, 1996, 3, 10, 13);  // four in a row: no mean for 1996
  missing(days, &DailyRecord::precipitation, 1996, 4, 30, 30);  // one day: no total for 1996
  missing(days, &DailyRecord::dryBulbTemp, 1995, 5, 1, 31);     // a whole month
  missing(days, &DailyRecord::dryBulbTemp, 1996, 5, 1, 31);
  missing(days, &DailyRecord::etoPenman, 1996, 6, 2, 3);  // two days: the mean rule is no matter
  const ClimateTable t = report({1995, 1996}, days);
  EXPECT_EQ(t.byRule.missingShownValues(), 4 + 1 + 62 + 2);
  const ClimateValues& march = t.byRule.months[2];
  EXPECT_DOUBLE_EQ(march.sunshineHours, 8);
  EXPECT_EQ(t.byRule.years[2][quantityOf(&ClimateValues::sunshineHours)], 1);
  EXPECT_DOUBLE_EQ(t.byRule.months[3].precipitation, 30 * 2);  // 1995 alone, not (60 + 116) / 2
  EXPECT_EQ(t.byRule.years[3][kPrecipitationQuantity], 1);
  EXPECT_TRUE(std::isnan(t.byRule.months[4].dryBulbTemp));
  EXPECT_EQ(t.byRule.years[4][quantityOf(&ClimateValues::dryBulbTemp)], 0);
  EXPECT_DOUBLE_EQ(t.byRule.months[5].etoPenman, 30 * 2);
  // M/T: the Tbs mean of the eleven months that have one; the totals still whole.
  double tbs = 0;
  for (std::size_t m = 0; m < kMonths; ++m)
    if (m != 4) tbs += t.byRule.months[m].dryBulbTemp;
  EXPECT_DOUBLE_EQ(t.byRule.annual.dryBulbTemp, tbs / 11);
  EXPECT_FALSE(std::isnan(t.byRule.annual.precipitation));
  // The screens' own sums carry the NaN: they are not shown for such a record.
  EXPECT_TRUE(std::isnan(t.months[4].dryBulbTemp));
}

TEST(ClimateHoles, AYearlyTotalNeedsEveryMonth) {
  std::vector<DailyRecord> days = twoYearsOfDays();
  for (int year : {1995, 1996}) missing(days, &DailyRecord::etoLinacre, year, 7, 1, 1);
  const ClimateTable t = report({1995, 1996}, days);
  EXPECT_TRUE(std::isnan(t.byRule.months[6].etoLinacre));
  EXPECT_TRUE(std::isnan(t.byRule.annual.etoLinacre));
  EXPECT_FALSE(std::isnan(t.byRule.annual.etoPenman));
}

}  // namespace
}  // namespace report
