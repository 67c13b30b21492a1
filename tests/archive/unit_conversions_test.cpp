// The conversions of archive readings, each against a hand computation.
#include "archive/unit_conversions.h"
#include "archive/day_rules.h"
#include "archive/sun_hours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eto/humidity.h"
#include "eto/radiation_terms.h"

namespace {

records::SiteConfig site(double latitude) {
  records::SiteConfig s;
  s.latitude = latitude;
  s.albedo = 0.23;
  s.angstromA = 0.25;
  s.angstromB = 0.5;
  return s;
}

// The humidity the daily computation gives for two bulbs.
double humidityOf(double dry, double wet) { return eto::computeHumidity(dry, wet).relativeHumidity; }

TEST(WetBulb, FromDewPointMatchesHandComputation) {
  // es(16) = 4.5812267 e^(17.269 x 16 / 253.3) = 13.631 mmHg; es(Tw) - 0.584 (20 - Tw) equals
  // it at Tw = 17.5635 (es(17.5635) = 15.0585, 0.584 x 2.4365 = 1.4229).
  EXPECT_NEAR(archive::wetBulbFromDewPoint(20, 16), 17.5635257, 1e-6);
  // The program, recomputing the humidity from the two bulbs, finds the dew point's vapour pressure.
  const double wet = archive::wetBulbFromDewPoint(20, 16);
  EXPECT_NEAR(humidityOf(20, wet), eto::saturationVapourPressureAt(16) / eto::saturationVapourPressureAt(20) * 100,
              1e-9);
}

TEST(WetBulb, FromHumidityReproducesTheHumidity) {
  // Part of the daily computation's own example: 25 degC dry and 20 degC wet give about 61.5 %.
  const double humidity = humidityOf(25, 20);
  EXPECT_NEAR(humidity, 61.5, 0.05);
  EXPECT_NEAR(archive::wetBulbFromHumidity(25, humidity), 20, 1e-9);
  struct Case {
    double dry, humidity;
  };
  for (Case c : {Case{24.6, 65.5}, Case{31, 20}, Case{5, 95}, Case{-3, 80}, Case{38, 8}}) {
    const double wet = archive::wetBulbFromHumidity(c.dry, c.humidity);
    EXPECT_LE(wet, c.dry);
    EXPECT_NEAR(humidityOf(c.dry, wet), c.humidity, 1e-9) << c.dry << " " << c.humidity;
  }
}

TEST(WetBulb, SaturatedAndMissing) {
  EXPECT_EQ(archive::wetBulbFromHumidity(22, 100), 22);
  EXPECT_EQ(archive::wetBulbFromDewPoint(22, 23), 22);  // a dew point above the dry bulb: saturated
  EXPECT_TRUE(std::isnan(archive::wetBulbFromDewPoint(22, std::nan(""))));
  EXPECT_TRUE(std::isnan(archive::wetBulbFromHumidity(std::nan(""), 50)));
}

TEST(Radiation, KilojoulesToMegajoulesNightAsZero) {
  EXPECT_DOUBLE_EQ(archive::megajoulesFromKilojoules(25369.4), 25.3694);
  EXPECT_EQ(archive::megajoulesFromKilojoules(-3.6), 0);
  EXPECT_EQ(archive::megajoulesFromKilojoules(0), 0);
  EXPECT_TRUE(std::isnan(archive::megajoulesFromKilojoules(std::nan(""))));
}

TEST(Sunshine, FromRadiationInvertsTheAngstromRelation) {
  // The radiation terms' own example: latitude -20.4, 15 July, 8 h of sunshine give Ra about 24.7,
  // N about 10.87 h and Rs about 15.2 MJ/m2; n = (15.2 / 24.7 - 0.25) / 0.5 x 10.87 = 7.94 h.
  const records::RoundedDate july15{15, 7, 1995};
  EXPECT_NEAR(archive::sunshineFromRadiation(15.2, july15, site(-20.4)), 7.94, 0.05);
  // Exactly back: the Rs the computation makes of 8 h gives 8 h.
  const eto::RadiationTerms terms = eto::computeRadiationTerms(july15, site(-20.4), 8, 23, 14.6);
  EXPECT_NEAR(archive::sunshineFromRadiation(terms.solarRadiation, july15, site(-20.4)), 8, 1e-9);
}

TEST(Sunshine, KeptWithinNoneAndTheDayLength) {
  const records::RoundedDate july15{15, 7, 1995};
  const double dayLength = eto::dayLengthHours(july15, site(-20.4));
  EXPECT_EQ(archive::sunshineFromRadiation(1, july15, site(-20.4)), 0);           // below a x Ra
  EXPECT_EQ(archive::sunshineFromRadiation(40, july15, site(-20.4)), dayLength);  // above (a + b) Ra
  EXPECT_TRUE(std::isnan(archive::sunshineFromRadiation(std::nan(""), july15, site(-20.4))));
}

TEST(Wind, TenMetresToTheTypedRunAtTwo) {
  // u2 = u10 x 4.87 / ln(67.8 x 10 - 5.42) = 2 x 4.87 / 6.51112 = 1.49590 m/s; x 86.4 = 129.246
  // km/day; / 1.15 = 112.388 typed, which the program stores x 1.15 as the run at 2 m.
  EXPECT_NEAR(archive::typedWindFromSpeed(2), 112.3877789, 1e-6);
  EXPECT_NEAR(archive::typedWindFromSpeed(2) * 1.15, 129.2459458, 1e-6);
  EXPECT_NEAR(archive::typedWindFromSpeed(2, 2), 2 * 86.4 / 1.15, 1e-9);
  EXPECT_EQ(archive::typedWindFromSpeed(0), 0);
}

}  // namespace

// FAO-56 Example 19: N'Diaye, Senegal (16 deg 13' N, 16 deg 15' W), 1 October, 14:00-15:00
// local standard time (UTC-1): Ra = 3.543 MJ/m2 in the hour. The hour at 02:00 is dark.
TEST(SunOfAnHour, ExtraterrestrialRadiationOfTheWorkedExample) {
  const double latitude = 16 + 13.0 / 60, longitude = -16.25;
  EXPECT_NEAR(archive::extraterrestrialOfHourKj({2001, 10, 1}, 15, latitude, longitude), 3543, 1);
  EXPECT_EQ(archive::extraterrestrialOfHourKj({2001, 10, 1}, 3, latitude, longitude), 0);
}

// A summer day at 22.71 S, 47.63 W: the sun rises before 08:50 and sets near 22:00 UTC (the
// equation of time taken in): 111 kJ/m2 from 08 to 09 UTC, 472 from 21 to 22. A blank hour
// counts as nothing when, read as the hour before its label or as the hour after it, its sun
// brings at most 100 kJ/m2.
TEST(SunOfAnHour, LowSunHoursOfASummerDay) {
  const double latitude = -22.71, longitude = -47.63;
  const archive::CalendarDay day{2020, 1, 1};
  struct Case {
    int utcHour;
    bool low;
    const char* what;
  };
  for (const Case& c : {Case{3, true, "the middle of the night"}, Case{8, true, "07-08 UTC, before dawn"},
                        Case{9, false, "08-09 and 09-10 UTC, dawn"}, Case{16, false, "local noon"},
                        Case{21, false, "20-21 and 21-22 UTC, the last sun"},
                        Case{22, true, "22-23 UTC, after sunset, read as the hour after"},
                        Case{23, true, "22-23 and 23-24 UTC, dark"}})
    EXPECT_EQ(archive::isLowSunHour(day, c.utcHour, latitude, longitude), c.low) << c.what;
  EXPECT_NEAR(archive::extraterrestrialOfHourKj(day, 8, latitude, longitude), 111.2, 0.1);
  EXPECT_NEAR(archive::extraterrestrialOfHourKj(day, 21, latitude, longitude), 471.9, 0.1);
  EXPECT_EQ(archive::extraterrestrialOfHourKj(day, 22, latitude, longitude), 0);
}
