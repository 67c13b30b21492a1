// Every value of the session starts at zero, as the dialogs expect when the program starts.
#include <gtest/gtest.h>

#include "app/session_state.h"

namespace {

TEST(SessionState, StartsAtZero) {
  const app::SessionState s;
  EXPECT_EQ(s.entry.record.day, 0);
  EXPECT_EQ(s.entry.windEntered, 0);
  EXPECT_EQ(s.entry.roundedDate.monthInt, 0);
  EXPECT_TRUE(s.entry.station.empty());
  EXPECT_EQ(s.entry.expectedDate.year, 0);
  EXPECT_EQ(s.entry.saveAnswer, 0);
  EXPECT_EQ(s.entry.continueAnswer, 0);
  EXPECT_TRUE(s.climateReport.station.empty());
  EXPECT_EQ(s.climateReport.periodStartYear, 0);
  EXPECT_EQ(s.climateReport.firstCountedDay, 0);
  EXPECT_EQ(s.climateReport.firstCountedMonth, 0);
  EXPECT_EQ(s.balance.balanceMode, 0);
  EXPECT_EQ(s.balance.etoMethod, 0);
  EXPECT_EQ(s.balance.periodLength, 0);
  EXPECT_EQ(s.balance.periodEndYear, 0);
  EXPECT_TRUE(s.balance.station.empty());
}

// The two report screens read their station files through the session's one cache.
TEST(SessionState, TheReportScreensShareOneStationFileCache) {
  const app::SessionState s;
  EXPECT_EQ(s.climateReport.stationFiles, &s.stationFiles);
  EXPECT_EQ(s.balance.stationFiles, &s.stationFiles);
}

}  // namespace
