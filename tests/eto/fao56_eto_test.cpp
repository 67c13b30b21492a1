// FAO-56 Penman-Monteith: the chain of FAO-56 Example 18, the days without a value, the wind height.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

#include "eto/fao56_eto.h"
#include "worked_day.h"

namespace {

using eto_test::Expected;

// FAO-56 Example 18: Brussels (50.8 N, 100 m), 6 July (J 187). The dry bulb 16.9 and wet
// bulb 14.23 give ea 1.409 kPa by the psychrometric equation; u2 2.078 m/s as a wind run.
records::SiteConfig brussels() {
  records::SiteConfig site{};
  site.latitude = 50.8;
  site.altitude = 100;
  site.angstromA = 0.25;
  site.angstromB = 0.50;
  site.albedo = 0.9;   // FAO-56 uses its own 0.23: the site's albedo must not count
  site.penmanC = 7;    // nor the corrections of the stored methods
  site.radiationC = 7;
  return site;
}

records::DailyRecord brusselsDay() {
  records::DailyRecord day{};
  day.day = 6;
  day.month = 7;
  day.year = 1995;
  day.maxTemp = 21.5;
  day.minTemp = 12.3;
  day.dryBulbTemp = 16.9;
  day.wetBulbTemp = 14.23;
  day.sunshineHours = 9.25;
  day.wind = 2.078 * 86.4;  // km/day
  return day;
}

constexpr records::RoundedDate kSixthOfJuly{6, 7, 1995};

TEST(Fao56, Example18Chain) {
  const eto::Fao56Terms t = eto::computeFao56Terms(brusselsDay(), kSixthOfJuly, brussels());
  EXPECT_EQ(t.dayOfYear, 187);
  ASSERT_TRUE(t.eto.has_value());
  const Expected expected[] = {
      {"P, kPa", t.atmosphericPressure, 100.12, 0.005},
      {"gamma, kPa/degC", t.psychrometricConstant, 0.0666, 0.00005},
      {"Delta, kPa/degC", t.saturationSlope, 0.1221, 0.00005},
      {"es, kPa", t.saturationVapourPressure, 1.9975, 0.00005},
      {"ea, kPa", t.actualVapourPressure, 1.409, 0.0005},
      {"dr", t.inverseRelativeDistance, 0.9671, 0.00005},
      {"delta, rad", t.solarDeclination, 0.3954, 0.00005},
      {"omega_s, rad", t.sunsetHourAngle, 2.1081, 0.00005},
      {"Ra, MJ/m2/day", t.extraterrestrialRadiation, 41.09, 0.005},
      {"N, h", t.daylightHours, 16.10, 0.005},
      {"Rs", t.solarRadiation, 22.07, 0.005},
      {"Rso", t.clearSkyRadiation, 30.90, 0.005},
      {"Rns", t.netShortwaveRadiation, 17.00, 0.005},
      {"Rnl", t.netLongwaveRadiation, 3.71, 0.005},
      {"Rn", t.netRadiation, 13.28, 0.005},
      {"u2, m/s", t.windSpeed2m, 2.078, 1e-12},
      {"ETo, mm/day", *t.eto, 3.88, 0.005},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    EXPECT_NEAR(e.actual, e.worked, e.tolerance);
  }
}

struct NoValueCase {
  const char* name;
  double latitude;
  records::RoundedDate date;
  double wetBulbTemp;
  bool hasValue;
};

TEST(Fao56, NoValueWhereVapourPressureOrClearSkyRadiationIsNotPositive) {
  const NoValueCase cases[] = {
      {"Example 18", 50.8, kSixthOfJuly, 14.23, true},
      {"no vapour pressure: wet bulb far below the dry", 50.8, kSixthOfJuly, -10, false},
      {"polar night, north", 70, {21, 12, 1995}, 14.23, false},
      {"polar night, south", -70, {21, 6, 1995}, 14.23, false},
      {"midnight sun", 70, {21, 6, 1995}, 14.23, true},
      {"pole in its night", 90, {21, 12, 1995}, 14.23, false},
  };
  for (const NoValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    records::SiteConfig site = brussels();
    site.latitude = c.latitude;
    records::DailyRecord day = brusselsDay();
    day.wetBulbTemp = c.wetBulbTemp;
    const eto::Fao56Terms t = eto::computeFao56Terms(day, c.date, site);
    EXPECT_EQ(t.eto.has_value(), c.hasValue);
    if (t.eto) {
      EXPECT_TRUE(std::isfinite(*t.eto));
    }
  }
}

TEST(Fao56, PolarNightAndMidnightSunHoursOfDaylight) {
  records::SiteConfig site = brussels();
  site.latitude = 70;
  const eto::Fao56Terms night = eto::computeFao56Terms(brusselsDay(), {21, 12, 1995}, site);
  EXPECT_EQ(night.sunsetHourAngle, 0);
  EXPECT_EQ(night.daylightHours, 0);
  EXPECT_EQ(night.solarRadiation, 0);  // N = 0: no division by it
  const eto::Fao56Terms day = eto::computeFao56Terms(brusselsDay(), {21, 6, 1995}, site);
  EXPECT_EQ(day.sunsetHourAngle, std::numbers::pi);
  EXPECT_EQ(day.daylightHours, 24);
}

TEST(Fao56, StoredDayTakesItsRoundedDate) {
  records::DailyRecord day = brusselsDay();
  day.day = 5.6;  // rounds to the 6th, as the dialogs round it
  const std::optional<double> eto = eto::fao56EtoOfStoredDay(day, brussels());
  ASSERT_TRUE(eto.has_value());
  EXPECT_EQ(*eto, *eto::computeFao56Terms(brusselsDay(), kSixthOfJuly, brussels()).eto);
  day.year = 1e6;  // no 16-bit year
  EXPECT_FALSE(eto::fao56EtoOfStoredDay(day, brussels()).has_value());
}

struct WindHeightCase {
  double windHeight;  // m
  double factor;      // u2 / uz
  double eto;         // mm/day, Example 18 with the wind measured at that height
};

TEST(Fao56, WindHeightBringsTheWindTo2m) {
  const WindHeightCase cases[] = {
      {2, 1, 3.8801},          // the standard height: the wind as it is
      {10, 0.74795, 3.8009},   // FAO-56 eq. 47: 4.87 / ln(672.58)
      {0.5, 1.45408, 4.0044},
  };
  for (const WindHeightCase& c : cases) {
    SCOPED_TRACE(c.windHeight);
    const eto::Fao56Terms t = eto::computeFao56Terms(brusselsDay(), kSixthOfJuly, brussels(), c.windHeight);
    EXPECT_NEAR(t.windSpeed2m / 2.078, c.factor, 0.000005);
    ASSERT_TRUE(t.eto.has_value());
    EXPECT_NEAR(*t.eto, c.eto, 0.00005);
  }
  EXPECT_EQ(eto::fao56EtoOfStoredDay(brusselsDay(), brussels()),
            eto::fao56EtoOfStoredDay(brusselsDay(), brussels(), 2));
}


// Every term of `a` and `b`, bit for bit.
void expectSameTerms(const eto::Fao56Terms& a, const eto::Fao56Terms& b) {
  const double first[] = {a.atmosphericPressure, a.psychrometricConstant, a.meanTemp, a.saturationVapourPressure,
                          a.saturationSlope, a.actualVapourPressure, a.inverseRelativeDistance, a.solarDeclination,
                          a.sunsetHourAngle, a.extraterrestrialRadiation, a.daylightHours, a.solarRadiation,
                          a.clearSkyRadiation, a.netShortwaveRadiation, a.netLongwaveRadiation, a.netRadiation,
                          a.windSpeed2m, a.eto.value_or(-1)};
  const double second[] = {b.atmosphericPressure, b.psychrometricConstant, b.meanTemp, b.saturationVapourPressure,
                           b.saturationSlope, b.actualVapourPressure, b.inverseRelativeDistance, b.solarDeclination,
                           b.sunsetHourAngle, b.extraterrestrialRadiation, b.daylightHours, b.solarRadiation,
                           b.clearSkyRadiation, b.netShortwaveRadiation, b.netLongwaveRadiation, b.netRadiation,
                           b.windSpeed2m, b.eto.value_or(-1)};
  EXPECT_EQ(a.dayOfYear, b.dayOfYear);
  EXPECT_EQ(a.eto.has_value(), b.eto.has_value());
  for (std::size_t k = 0; k < std::size(first); ++k) EXPECT_EQ(std::memcmp(&first[k], &second[k], sizeof(double)), 0) << k;
}

TEST(Fao56, SiteKeptOverManyDaysGivesTheTermsOfEachDayAlone) {
  // Days of a leap year and of the next, every fourth warmer and drier, a few days past the
  // year's end (J over 366) and a polar site; the kept site must give what a fresh one gives.
  for (double latitude : {50.8, -20.4, 70.0}) {
    records::SiteConfig site = brussels();
    site.latitude = latitude;
    const eto::Fao56Site kept(site, 10);
    for (std::int16_t year : {std::int16_t{1996}, std::int16_t{1997}}) {
      for (std::int16_t month = 1; month <= 12; ++month) {
        for (std::int16_t dayOfMonth = 1; dayOfMonth <= (month == 12 ? 40 : 28); dayOfMonth += 3) {
          SCOPED_TRACE(testing::Message() << latitude << " " << dayOfMonth << "/" << month << "/" << year);
          records::DailyRecord day = brusselsDay();
          day.maxTemp += dayOfMonth % 4 == 0 ? 10 : 0;
          day.wetBulbTemp -= dayOfMonth % 4 == 0 ? 20 : 0;
          const records::RoundedDate date{dayOfMonth, month, year};
          expectSameTerms(kept.terms(day, date), eto::Fao56Site(site, 10).terms(day, date));
        }
      }
    }
  }
}

}  // namespace
