// Normals by the 3/5 rule and the 80 % of years, on months built by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "climate/normals.h"

namespace {

using climate::Element;
using climate::kElements;
using climate::slotOf;

std::array<double, kElements> dayOf(double maxTemp, double minTemp, double rain) {
  std::array<double, kElements> v{};
  v.fill(NAN);
  v[slotOf(Element::maxTemp)] = maxTemp;
  v[slotOf(Element::minTemp)] = minTemp;
  v[slotOf(Element::meanTemp)] = (maxTemp + minTemp) / 2;
  v[slotOf(Element::precipitation)] = rain;
  v[slotOf(Element::rainDays)] = std::isnan(rain) ? NAN : (rain >= 1 ? 1 : 0);
  return v;
}

// January of `year`: Tmax = 30 + offset, Tmin = 20, 2 mm a day, except the days listed
// as missing (every value missing) and the days not held at all.
void addJanuary(climate::MonthTallies& t, int year, double offset, std::initializer_list<int> missing = {},
                int lastDay = 31) {
  for (int d = 1; d <= lastDay; ++d) {
    bool gone = false;
    for (int m : missing) gone = gone || m == d;
    t.add(d, 1, year, gone ? dayOf(NAN, NAN, NAN) : dayOf(30 + offset, 20, 2));
  }
}

TEST(MonthValue, TheThreeFiveRule) {
  struct Case {
    std::initializer_list<int> missing;
    int lastDay;
    bool mean;
    climate::MonthGap gap;
  };
  const Case cases[] = {
      {{}, 31, true, climate::MonthGap::none},
      {{2, 4, 6, 8, 10}, 31, true, climate::MonthGap::none},          // 5 days: a mean
      {{2, 4, 6, 8, 10, 12}, 31, false, climate::MonthGap::missingDays},  // 6 days: none
      {{3, 4, 5}, 31, true, climate::MonthGap::none},                 // 3 in a row
      {{3, 4, 5, 6}, 31, false, climate::MonthGap::missingRun},       // 4 in a row
      {{}, 28, true, climate::MonthGap::none},                        // 3 days not held
      {{}, 27, false, climate::MonthGap::missingRun},                 // 4 not held: a run
  };
  for (const Case& c : cases) {
    climate::MonthTallies t;
    addJanuary(t, 2000, 0, c.missing, c.lastDay);
    const climate::MonthValue mean = climate::monthValueOf(*t.find({2000, 1}), Element::maxTemp);
    const climate::MonthValue total = climate::monthValueOf(*t.find({2000, 1}), Element::precipitation);
    SCOPED_TRACE(c.lastDay);
    EXPECT_EQ(mean.has(), c.mean);
    EXPECT_EQ(mean.gap, c.gap);
    if (mean.has()) {
      EXPECT_DOUBLE_EQ(mean.value, 30);
    }
    // A total needs every day.
    const bool whole = c.missing.size() == 0 && c.lastDay == 31;
    EXPECT_EQ(total.has(), whole);
    if (whole) {
      EXPECT_DOUBLE_EQ(total.value, 62);
    }
  }
}

// 30 years, 1991-2020: the normal needs 24 of them; the count is kept where it is missing.
TEST(Normals, EightyPerCentOfTheYears) {
  for (int years : {23, 24, 30}) {
    climate::MonthTallies t;
    for (int y = 0; y < years; ++y) addJanuary(t, 1991 + y, y);  // Tmax 30, 31, ...
    addJanuary(t, 1990, 100);                                     // outside the period
    const climate::StationNormals normals = climate::normalsOf(t, {1991, 2020});
    const climate::Normal& tmax = normals[0][slotOf(Element::maxTemp)];
    SCOPED_TRACE(years);
    EXPECT_EQ(tmax.years, years);
    EXPECT_EQ(tmax.has(), years >= 24);
    if (tmax.has()) {
      EXPECT_DOUBLE_EQ(tmax.value, 30 + (years - 1) / 2.0);
    }
    EXPECT_EQ(normals[1][slotOf(Element::maxTemp)].years, 0);  // no February at all
    EXPECT_FALSE(normals[1][slotOf(Element::maxTemp)].has());
  }
  EXPECT_TRUE(climate::enoughYears(8, 10));
  EXPECT_FALSE(climate::enoughYears(7, 10));
  EXPECT_TRUE(climate::enoughYears(1, 1));
}

// The normal is the mean of the years' monthly values, each over its own days: a year with
// 5 missing days weighs as much as a whole one. Rain days count in whole months only.
TEST(Normals, MeanOfMonthlyValuesAndRainDays) {
  climate::MonthTallies t;
  addJanuary(t, 2001, 0);
  addJanuary(t, 2002, 10, {1, 2, 3, 10, 20});  // Tmax 40 on 26 days
  addJanuary(t, 2003, 2);
  addJanuary(t, 2004, 4);
  addJanuary(t, 2005, 6);
  const climate::StationNormals normals = climate::normalsOf(t, {2001, 2005});
  EXPECT_DOUBLE_EQ(normals[0][slotOf(Element::maxTemp)].value, (30 + 40 + 32 + 34 + 36) / 5.0);
  EXPECT_DOUBLE_EQ(normals[0][slotOf(Element::meanTemp)].value, (25 + 30 + 26 + 27 + 28) / 5.0);
  const climate::Normal& rainDays = normals[0][slotOf(Element::rainDays)];
  EXPECT_EQ(rainDays.years, 4);  // 2002 is not whole
  EXPECT_DOUBLE_EQ(rainDays.value, 31);
  EXPECT_DOUBLE_EQ(normals[0][slotOf(Element::precipitation)].value, 62);
}

}  // namespace
