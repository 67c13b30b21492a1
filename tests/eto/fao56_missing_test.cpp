// FAO-56 with missing readings (FAO-56 ch. 3): each estimate against its equation, the days
// without a value, and the Rs/Rso limits of ASCE-EWRI (2005).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eto/fao56_eto.h"
#include "support/station_fixture.h"

namespace eto {
namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A plain day of the fixture site, 15 March.
records::DailyRecord plainDay() {
  records::DailyRecord r{};
  r.day = 15, r.month = 3, r.year = 1995;
  r.dryBulbTemp = 26, r.wetBulbTemp = 21, r.maxTemp = 32, r.minTemp = 19;
  r.sunshineHours = 7, r.precipitation = 0, r.panEvaporation = 5, r.wind = 150;
  return r;
}
constexpr records::RoundedDate kDate{15, 3, 1995};

double e0(double t) { return 0.6108 * std::exp(17.27 * t / (t + 237.3)); }

TEST(Fao56Missing, EachMissingReadingIsEstimatedByItsEquation) {
  const records::SiteConfig site = testsupport::fixtureSite();
  const Fao56Terms whole = computeFao56Terms(plainDay(), kDate, site);
  ASSERT_TRUE(whole.eto);
  EXPECT_EQ(whole.estimated, 0u);

  struct Case {
    const char* what;
    double records::DailyRecord::*reading;
    Fao56Estimates estimated;
  };
  const Case cases[] = {
      {"sunshine", &records::DailyRecord::sunshineHours, kEstimatedRadiation},
      {"dry bulb", &records::DailyRecord::dryBulbTemp, kEstimatedVapour},
      {"wet bulb", &records::DailyRecord::wetBulbTemp, kEstimatedVapour},
      {"wind", &records::DailyRecord::wind, kEstimatedWind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    records::DailyRecord day = plainDay();
    day.*c.reading = kMissing;
    const Fao56Terms t = computeFao56Terms(day, kDate, site);
    ASSERT_TRUE(t.eto);
    EXPECT_EQ(t.estimated, c.estimated);
    EXPECT_NE(*t.eto, *whole.eto);
    if (c.estimated == kEstimatedRadiation) {  // eq. 50, kRs of an interior site
      EXPECT_NEAR(t.solarRadiation, 0.16 * std::sqrt(32.0 - 19.0) * t.extraterrestrialRadiation, 1e-12);
    } else if (c.estimated == kEstimatedVapour) {  // eq. 48
      EXPECT_NEAR(t.actualVapourPressure, e0(19), 1e-12);
    } else {
      EXPECT_EQ(t.windSpeed2m, 2.0);
    }
  }

  // All three at once, and the coastal coefficient gives more radiation.
  records::DailyRecord bare = plainDay();
  bare.sunshineHours = bare.dryBulbTemp = bare.wind = kMissing;
  const Fao56Terms interior = computeFao56Terms(bare, kDate, site);
  const Fao56Terms coastal = computeFao56Terms(bare, kDate, site, kFao56WindHeight, kCoastalKrs);
  EXPECT_EQ(interior.estimated, kEstimatedRadiation | kEstimatedVapour | kEstimatedWind);
  EXPECT_NEAR(coastal.solarRadiation / interior.solarRadiation, 0.19 / 0.16, 1e-12);
  // A missing wind is 2 m/s at 2 m, whatever the anemometer's height.
  EXPECT_EQ(computeFao56Terms(bare, kDate, site, 10).windSpeed2m, 2.0);
}

TEST(Fao56Missing, AMissingMaximumOrMinimumGivesNoValue) {
  const records::SiteConfig site = testsupport::fixtureSite();
  for (double records::DailyRecord::*reading : {&records::DailyRecord::maxTemp, &records::DailyRecord::minTemp}) {
    records::DailyRecord day = plainDay();
    day.*reading = kMissing;
    EXPECT_FALSE(computeFao56Terms(day, kDate, site).eto);
    EXPECT_FALSE(Fao56Site(site).dayOfStoredDay(day).eto);
  }
  // The rain and the pan are no input of FAO-56.
  records::DailyRecord day = plainDay();
  day.precipitation = day.panEvaporation = kMissing;
  EXPECT_EQ(Fao56Site(site).dayOfStoredDay(day).estimated, 0u);
  EXPECT_EQ(*Fao56Site(site).dayOfStoredDay(day).eto, *computeFao56Terms(plainDay(), kDate, site).eto);
}

// With the usual a = 0.25 Rs/Rso is at least 0.25 / 0.75 at sea level and 0.25 / 0.83 at
// 4000 m: the lower limit of 0.3 changes no day, dark or bright, anywhere.
TEST(Fao56Missing, TheLowerLimitOfRsOverRsoChangesNoDayWithTheUsualA) {
  records::SiteConfig site = testsupport::fixtureSite();
  site.angstromA = 0.25;
  site.angstromB = 0.5;
  for (double latitude : {-60.0, -23.0, 0.0, 35.0, 60.0})
    for (double altitude : {0.0, 1500.0, 4000.0}) {
      site.latitude = latitude;
      site.altitude = altitude;
      const Fao56Site fao56(site);
      for (std::int16_t month = 1; month <= 12; ++month) {
        records::DailyRecord day = plainDay();
        day.sunshineHours = 0;  // the darkest day
        day.month = month;
        const Fao56Terms t = fao56.terms(day, {15, month, 1995});
        if (!(t.clearSkyRadiation > 0)) continue;
        EXPECT_GE(t.solarRadiation / t.clearSkyRadiation, 0.3) << latitude << " " << altitude << " " << month;
      }
    }
}

TEST(Fao56Missing, ADarkDayWithASmallALosesLongwaveRadiationInsteadOfGainingIt) {
  records::SiteConfig site = testsupport::fixtureSite();
  site.angstromA = 0.18;  // Rs/Rso = 0.24 on a day without sun
  records::DailyRecord day = plainDay();
  day.sunshineHours = 0;
  const Fao56Terms t = computeFao56Terms(day, kDate, site);
  EXPECT_LT(t.solarRadiation / t.clearSkyRadiation, 0.3);
  EXPECT_GT(t.netLongwaveRadiation, 0);  // 1.35 x 0.3 - 0.35 > 0: a loss, as eq. 39 means it
}

}  // namespace
}  // namespace eto
