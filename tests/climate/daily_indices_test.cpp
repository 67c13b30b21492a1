// The ETCCDI indices, the degree days and the dry spell on three years worked by hand: every
// day Tmax 24, Tmin 12 and no rain, but for the days below.
#include <gtest/gtest.h>

#include <cmath>

#include "climate/daily_indices.h"
#include "records/date.h"

namespace {

using climate::DailyIndex;

climate::DayReadings dayOf(int d, int m, int y) {
  climate::DayReadings r{24, 12, 0};
  if (y == 2001 && m == 1) {
    if (d == 3) r.minTemp = -1;   // a frost day
    if (d == 4) r.maxTemp = 26;   // a summer day
    if (d == 5) r.minTemp = 21;   // a tropical night
    const double rain[] = {5, 12, 25, 0.5, 3};  // 10-14 January
    if (d >= 10 && d <= 14) r.rain = rain[d - 10];
    if (d == 20 || d == 21) r.rain = NAN;  // two days without rain: the month still counts
  }
  if (y == 2002) {
    if (m <= 8 && d <= 2) r.minTemp = NAN;       // 16 days without Tmin, 2 a month
    if (m == 2 && d <= 4) r.maxTemp = NAN;       // 4 days without Tmax in February
    if (m == 2 && d == 15) r.rain = 10;
  }
  if (y == 2003 && m == 11 && d <= 4) r.rain = NAN;  // 4 days without rain in November
  return r;
}

class DailyIndices : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int y = 2001; y <= 2003; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= records::daysInMonth(m, y); ++d) series.add(d, m, y, dayOf(d, m, y));
    rows = climate::dailyIndices(series, 2001, 2003, climate::kDefaultGddBase);
  }
  // Month 0: the year.
  double value(int year, int month, DailyIndex index) const {
    for (const climate::IndexRow& row : rows)
      if (row.year == year && row.month == month) return row.values[static_cast<std::size_t>(index)];
    ADD_FAILURE() << year << "-" << month;
    return NAN;
  }
  climate::DailySeries series;
  std::vector<climate::IndexRow> rows;
};

TEST_F(DailyIndices, JanuaryOf2001) {
  EXPECT_EQ(rows.size(), 39u);  // 12 months and the year, three times
  EXPECT_EQ(value(2001, 1, DailyIndex::fd), 1);
  EXPECT_EQ(value(2001, 1, DailyIndex::su), 1);
  EXPECT_EQ(value(2001, 1, DailyIndex::tr), 1);
  EXPECT_EQ(value(2001, 1, DailyIndex::txx), 26);
  EXPECT_EQ(value(2001, 1, DailyIndex::txn), 24);
  EXPECT_EQ(value(2001, 1, DailyIndex::tnn), -1);
  EXPECT_EQ(value(2001, 1, DailyIndex::tnx), 21);
  EXPECT_DOUBLE_EQ(value(2001, 1, DailyIndex::dtr), (28 * 12 + 25 + 14 + 3) / 31.0);
  EXPECT_EQ(value(2001, 1, DailyIndex::rx1day), 25);
  EXPECT_DOUBLE_EQ(value(2001, 1, DailyIndex::rx5day), 45.5);  // 10-14 January
  EXPECT_EQ(value(2001, 1, DailyIndex::prcptot), 45);          // the 0.5 mm is no wet day
  EXPECT_DOUBLE_EQ(value(2001, 1, DailyIndex::sdii), 45 / 4.0);
  EXPECT_EQ(value(2001, 1, DailyIndex::r10mm), 2);
  EXPECT_EQ(value(2001, 1, DailyIndex::r20mm), 1);
  // (24 - 1) / 2 = 11.5, (26 + 12) / 2 = 19, (24 + 21) / 2 = 22.5 and 28 days of 18.
  EXPECT_DOUBLE_EQ(value(2001, 1, DailyIndex::gdd), 1.5 + 9 + 12.5 + 28 * 8);
  EXPECT_TRUE(std::isnan(value(2001, 1, DailyIndex::cdd)));  // yearly only
  EXPECT_TRUE(std::isnan(value(2001, 2, DailyIndex::sdii)));  // no wet day, no intensity
  EXPECT_EQ(value(2001, 2, DailyIndex::prcptot), 0);
}

TEST_F(DailyIndices, TheYear2001) {
  // Dry runs: 1-9 January, 13, 15-19, then 22 January (after the two days without rain) to
  // 31 December, 344 days.
  EXPECT_EQ(value(2001, 0, DailyIndex::cdd), 344);
  EXPECT_EQ(value(2001, 0, DailyIndex::cwd), 3);
  EXPECT_EQ(value(2001, 0, DailyIndex::prcptot), 45);
  EXPECT_EQ(value(2001, 0, DailyIndex::fd), 1);
  EXPECT_EQ(value(2001, 0, DailyIndex::gdd), 247 + 334 * 8);
  EXPECT_TRUE(std::isnan(value(2001, 0, DailyIndex::veranico)));  // October 2000 is not held
}

TEST_F(DailyIndices, MissingDaysByTheCompletenessRule) {
  // 2002: 4 days without Tmax in February: no February and no year of the Tmax indices.
  for (DailyIndex index : {DailyIndex::su, DailyIndex::txx, DailyIndex::dtr, DailyIndex::gdd}) {
    EXPECT_TRUE(std::isnan(value(2002, 2, index)));
    EXPECT_TRUE(std::isnan(value(2002, 0, index)));
    EXPECT_FALSE(std::isnan(value(2002, 3, index)));
  }
  // 16 days without Tmin, none of its months past 3: every month, but no year.
  EXPECT_EQ(value(2002, 1, DailyIndex::fd), 0);
  EXPECT_EQ(value(2002, 1, DailyIndex::tnn), 12);
  EXPECT_TRUE(std::isnan(value(2002, 0, DailyIndex::fd)));
  EXPECT_TRUE(std::isnan(value(2002, 0, DailyIndex::tnn)));
  // The rain of 2002 is whole: one wet day on 15 February.
  EXPECT_EQ(value(2002, 0, DailyIndex::cdd), 365 - 46);
  EXPECT_EQ(value(2002, 0, DailyIndex::r10mm), 1);
  EXPECT_EQ(value(2002, 0, DailyIndex::sdii), 10);
  // The rainy season of 2002: 1 October 2001 to 14 February, 92 + 31 + 14 days.
  EXPECT_EQ(value(2002, 0, DailyIndex::veranico), 137);
  // 2003: 4 days without rain in November: no November, no year; October stays.
  EXPECT_TRUE(std::isnan(value(2003, 11, DailyIndex::prcptot)));
  EXPECT_TRUE(std::isnan(value(2003, 11, DailyIndex::rx5day)));
  EXPECT_TRUE(std::isnan(value(2003, 0, DailyIndex::prcptot)));
  EXPECT_TRUE(std::isnan(value(2003, 0, DailyIndex::cdd)));
  EXPECT_EQ(value(2003, 10, DailyIndex::prcptot), 0);
  EXPECT_EQ(value(2003, 0, DailyIndex::veranico), 92 + 90);  // October 2002 to March 2003
}

}  // namespace
