// Solar radiation, Linacre and Hargreaves estimates.
#include <gtest/gtest.h>

#include <cmath>

#include "eto/hargreaves_eto.h"
#include "eto/humidity.h"
#include "eto/linacre_eto.h"
#include "eto/radiation_eto.h"
#include "worked_day.h"

namespace {

using eto_test::Expected;

struct SlopeCase {
  double relativeHumidity;  // %
  double windSpeed;         // m/s
  double radiationSlope;
};

// Each pair of cases straddles a limit: humidity 40 still belongs to the lower class, while 55 and
// 70 open the next one, as do winds of 2 and 5 m/s. Humidities below 0 or above 100 fall into the
// end classes.
TEST(RadiationSlope, HumidityAndWindBoundaries) {
  const SlopeCase cases[] = {
      {40, 1, 0.96},     {40.01, 1, 0.84}, {54.99, 1, 0.84}, {55, 1, 0.76},
      {69.99, 1, 0.76},  {70, 1, 0.69},    {-6.9, 1, 0.96},  {120, 1, 0.69},
      {30, 1.999, 0.96}, {30, 2, 1.10},    {30, 4.999, 1.10}, {30, 5, 1.24},
      {45, 5, 1.11},     {60, 3, 0.88},    {80, 5, 0.92},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.relativeHumidity << " %, " << c.windSpeed << " m/s");
    EXPECT_EQ(eto::computeRadiationSlope(c.relativeHumidity, c.windSpeed), c.radiationSlope);
  }
}

// Equality must be exact because the slope changes column at 2 and 5 m/s: at 30 %, a result just
// under 2 would select 0.96 instead of 1.10.
TEST(WindSpeed, RunsOnTheColumnBoundariesConvertExactly) {
  EXPECT_EQ(eto::computeWindSpeed(432), 5);
  EXPECT_EQ(eto::computeWindSpeed(172.8), 2);
}

// The worked day after its radiation terms: ea about 14.6 mmHg, W about 0.672, Rs about
// 15.2 MJ/m2/day.
const double workedVapourPressure = eto::computeHumidity(25, 20).actualVapourPressure;
// Fixed inputs keep the radiation and Hargreaves checks independent of the code that derives these
// terms.
constexpr double workedWeightingFactor = 0.672105;
constexpr double workedSolarRadiation = 15.2455;

// The slope has no tolerance because it is a table value: 61.5 % and 1.33 m/s select 0.76. The
// sea-level temperature is 25 + 0.006 x 335 = 27.01.
TEST(EstimateMethods, WorkedDay) {
  const records::SiteConfig site = eto_test::workedSite();
  const Expected expected[] = {
      {"wind speed, m/s", eto::computeWindSpeed(115), 1.33, 0.005},
      {"radiation slope", eto::computeRadiationSlope(61.5, eto::computeWindSpeed(115)), 0.76, 0},
      {"radiation method, mm/day", eto::computeRadiationEto(site, 115, 61.5, workedWeightingFactor, workedSolarRadiation), 2.88,
       0.005},
      {"dew point, degC", eto::computeDewPoint(workedVapourPressure), 17.1, 0.05},
      {"sea-level temperature, degC", eto::computeSeaLevelTemp(25, 335), 27.01, 1e-12},
      {"Linacre, mm/day", eto::computeLinacreEto(site, 25, workedVapourPressure), 4.20, 0.005},
      {"Hargreaves, mm/day", eto::computeHargreavesEto(workedSolarRadiation, 23), 3.42, 0.005},
  };
  for (const Expected& e : expected) EXPECT_NEAR(e.actual, e.worked, e.tolerance) << e.name;
}

TEST(DewPoint, InvertsTheSaturationCurveWithinTwoThousandths) {
  for (double actualVapourPressure : {2.0, 9.21, 14.6, 31.8}) {
    // The saturation curve solved for its temperature.
    const double x = std::log(actualVapourPressure / 4.5812267);
    // From x = 17.269 t / (t + 237.3); 14.6 mmHg gives x about 1.159 and t about 17.07 degC.
    const double curveTemp = 237.3 * x / (17.269 - x);
    EXPECT_NEAR(eto::computeDewPoint(actualVapourPressure), curveTemp, 0.002) << actualVapourPressure;
  }
}

// Without radiation the slope term vanishes and the negative intercept remains, so the estimate is
// not cut off at zero. A radiationC other than 1 shows that it scales the intercept too, giving
// -0.36.
TEST(EstimateMethods, NoSunLeavesTheInterceptAndNoHargreaves) {
  records::SiteConfig site = eto_test::workedSite();
  site.radiationC = 1.2;
  EXPECT_NEAR(eto::computeRadiationEto(site, 115, 61.5, workedWeightingFactor, 0), -0.3 * 1.2, 1e-12);
  EXPECT_EQ(eto::computeHargreavesEto(0, 23), 0);
}

}  // namespace
