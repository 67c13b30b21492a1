// The check's missing months as data: the days missing, the longest run, the days the file
// does not hold, and what the month rule makes of the month.
#include <gtest/gtest.h>

#include <vector>

#include "check/missing_months.h"
#include "support/holes_fixture.h"

namespace {

std::vector<check::MissingMonth> missingMonthsOf(const std::vector<records::DailyRecord>& days) {
  check::MissingMonths months;
  for (std::size_t i = 0; i < days.size(); ++i) months.add(days[i], static_cast<long>(i) + 1);
  return months.finish();
}

TEST(MissingMonths, EachMonthOfAReadingGetsItsDaysRunAndVerdict) {
  std::vector<records::DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &records::DailyRecord::maxTemp, 1995, 3, 10, 12);  // 3 in a row: a mean
  testsupport::markMissing(days, &records::DailyRecord::maxTemp, 1995, 3, 20, 21);  // 5 in all
  testsupport::markMissing(days, &records::DailyRecord::minTemp, 1996, 7, 1, 4);    // 4 in a row: none
  testsupport::markMissing(days, &records::DailyRecord::precipitation, 1996, 2, 29, 29);  // no total
  const std::vector<check::MissingMonth> found = missingMonthsOf(days);
  ASSERT_EQ(found.size(), 3u);

  EXPECT_EQ(found[0].field, records::fieldIndex(&records::DailyRecord::maxTemp));
  EXPECT_EQ(found[0].month, 3);
  EXPECT_EQ(found[0].year, 1995);
  EXPECT_EQ(found[0].missingDays, 5);
  EXPECT_EQ(found[0].longestRun, 3);
  EXPECT_EQ(found[0].verdict, check::MonthVerdict::meanHolds);
  EXPECT_EQ(found[0].date.day, 10);  // the first missing day, and its line
  EXPECT_EQ(found[0].line, 31 + 28 + 10);

  EXPECT_EQ(found[1].field, records::fieldIndex(&records::DailyRecord::precipitation));
  EXPECT_EQ(found[1].missingDays, 1);
  EXPECT_EQ(found[1].verdict, check::MonthVerdict::noTotal);

  EXPECT_EQ(found[2].field, records::fieldIndex(&records::DailyRecord::minTemp));
  EXPECT_EQ(found[2].longestRun, 4);
  EXPECT_EQ(found[2].verdict, check::MonthVerdict::noMean);
  for (const check::MissingMonth& m : found) EXPECT_EQ(m.daysOutsideFile, 0);
}

TEST(MissingMonths, DaysTheFileDoesNotHoldAreCountedApart) {
  std::vector<records::DailyRecord> days = testsupport::twoYearsOfDays();
  days.erase(days.begin(), days.begin() + 6);  // the record starts on 7 January 1995
  testsupport::markMissing(days, &records::DailyRecord::wind, 1995, 1, 7, 7);
  const std::vector<check::MissingMonth> found = missingMonthsOf(days);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].missingDays, 1);
  EXPECT_EQ(found[0].daysOutsideFile, 6);
  EXPECT_EQ(found[0].verdict, check::MonthVerdict::noMean);  // 7 days without the value in a row
}

TEST(MissingMonths, ACompleteRecordHasNone) {
  EXPECT_TRUE(missingMonthsOf(testsupport::twoYearsOfDays()).empty());
}

}  // namespace
