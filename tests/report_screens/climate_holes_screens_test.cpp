// The two climate report screens over a record with holes: the values by the month rule, a
// dash where no year gives one, and the note in the lower rule line.
#include <gtest/gtest.h>

#include <cmath>

#include "console/console.h"
#include "report/climate_table.h"
#include "report_screens/climate_report_screens.h"
#include "support/fake_device.h"
#include "support/holes_fixture.h"
#include "support/scripted_session.h"

namespace report {
namespace {

using records::DailyRecord;

TEST(ClimateHolesScreens, TheScreensFollowTheRuleAndSaySo) {
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1996, 3, 10, 13);  // March INS of 1995 alone
  testsupport::markMissing(days, &DailyRecord::precipitation, 1996, 4, 30, 30);  // April rain of 1995 alone
  for (int year : {1995, 1996}) {
    testsupport::markMissing(days, &DailyRecord::dryBulbTemp, year, 5, 1, 31);  // no Tbs in May
    testsupport::markMissing(days, &DailyRecord::etoLinacre, year, 7, 1, 1);    // no Linacre total in July
  }
  ClimateReportBuilder builder({1995, 1996}, {});
  for (const DailyRecord& r : days) builder.add(r);
  const ClimateTable table = builder.finish();

  testsupport::FakeDevice device;
  console::Console con{device};
  screens::drawMeteorologicalScreen(con, table, {"Fazenda.agm", {1995, 1996}});
  EXPECT_TRUE(testsupport::matchesGolden(con.screen().text(), "report_screens", "climate_holes_meteorological"));
  screens::drawEvapotranspirationScreen(con, table, {"Fazenda.agm", {1995, 1996}});
  EXPECT_TRUE(testsupport::matchesGolden(con.screen().text(), "report_screens", "climate_holes_evapotranspiration"));
}

// A record typed on the screens from 1 to 15 March 1996, one sunshine reading missing: the
// month in progress shows the means and totals of its fifteen days and says so in the rule
// under the dates, where every cell of the month once showed NA (its sixteen days not yet
// lived counted as missing).
TEST(ClimateHolesScreens, TheMonthInProgressShowsItsDaysMarked) {
  std::vector<DailyRecord> days;
  for (const DailyRecord& r : testsupport::twoYearsOfDays())
    if (r.year == 1996 && r.month == 3 && r.day <= 15) days.push_back(r);
  ASSERT_EQ(days.size(), 15u);
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1996, 3, 7, 7);
  testsupport::markMissing(days, &DailyRecord::etoPenman, 1996, 3, 7, 7);  // it reads the sunshine
  ClimateReportBuilder builder({1996, 1996}, {});
  for (const DailyRecord& r : days) builder.add(r);
  const ClimateTable table = builder.finish();
  EXPECT_EQ(table.byRule.inProgress.month, 3);
  EXPECT_EQ(table.byRule.inProgress.days, 15);
  EXPECT_FALSE(std::isnan(table.byRule.months[2].dryBulbTemp));
  EXPECT_FALSE(std::isnan(table.byRule.months[2].precipitation));  // the fifteen days' rain
  EXPECT_TRUE(std::isnan(table.byRule.months[2].etoPenman));       // Penman needs the sunshine of 7/3

  testsupport::FakeDevice device;
  console::Console con{device};
  screens::drawMeteorologicalScreen(con, table, {"Fazenda.agm", {1996, 1996}});
  EXPECT_TRUE(testsupport::matchesGolden(con.screen().text(), "report_screens", "climate_month_in_progress"));
}

}  // namespace
}  // namespace report
