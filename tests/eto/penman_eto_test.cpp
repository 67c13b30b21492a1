// Penman weighting factor, wind function and estimate.
#include <gtest/gtest.h>

#include "eto/humidity.h"
#include "eto/penman_eto.h"
#include "eto/radiation_terms.h"
#include "worked_day.h"

namespace {

using eto_test::Expected;

// Pins the weighting factor, the wind function and the Penman estimate to fixed numbers. The
// factor is checked alone against altitude and temperature cases; the worked day then runs the
// whole chain, where humidity feeds the radiation terms and both feed the estimate.
struct WeightingCase {
  double altitude;  // m
  double meanTemp;  // degC
  double weightingFactor;
};

TEST(WeightingFactor, AltitudeBandsAndTemperatureLine) {
  // 250 m still belongs to the lowest band and 250.5 m to the next. Within a band the factor is
  // linear in temperature: in the lowest it goes from 0.43 at 2 degC to 0.85 at 40 degC, a slope
  // of 0.42 / 38 per degree.
  const WeightingCase cases[] = {
      {250, 2, 0.43},     {250.5, 2, 0.44},   {-20, 40, 0.85},  {750, 40, 0.86},
      {1500, 40, 0.87},   {2500, 40, 0.88},   {3500, 40, 0.89}, {4500, 2, 0.54},
      {4500.5, 2, 0.54},  {8000, 40, 0.90},   // above the table: its last row
      {100, 0, 0.43 - 2 * 0.42 / 38},         // about 0.408: the line extends below 2 degC
  };
  for (const WeightingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.altitude << " m, " << c.meanTemp << " degC");
    EXPECT_NEAR(eto::computeWeightingFactor(c.altitude, c.meanTemp), c.weightingFactor, 1e-12);
  }
}

TEST(WindFunction, CalmDayKeepsTheConstant) {
  EXPECT_DOUBLE_EQ(eto::computeWindFunction(0), 0.27);
}

TEST(PenmanEto, WorkedDay) {
  // Altitude 335 m, 115 km/day, es about 23.8 and ea about 14.6 mmHg, C = 1.
  const records::SiteConfig site = eto_test::workedSite();
  const eto::Humidity humidity = eto::computeHumidity(25, 20);
  const eto::RadiationTerms radiation =
      eto::computeRadiationTerms(eto_test::workedDate, site, 8, 23, humidity.actualVapourPressure);
  const eto::PenmanEstimate penman = eto::computePenmanEto(site, 115, 23, humidity, radiation.netRadiation);
  const Expected expected[] = {
      {"wind function", penman.windFunction, 0.581, 0.0005},
      {"W", penman.weightingFactor, 0.672, 0.0005},
      {"Penman, mm/day", penman.etoPenman, 3.83, 0.005},
  };
  for (const Expected& e : expected) EXPECT_NEAR(e.actual, e.worked, e.tolerance) << e.name;
}

TEST(PenmanEto, SaturatedAirLeavesOnlyTheRadiationTerm) {
  records::SiteConfig site = eto_test::workedSite();
  site.penmanC = 1.1;
  eto::Humidity saturated{};
  // Equal pressures leave no vapour deficit, so the 300 km/day of wind adds nothing. With W about
  // 0.639 the estimate is 1.1 * 0.408 * 0.639 * 6, about 1.72 mm.
  saturated.saturationVapourPressure = saturated.actualVapourPressure = 17.5;
  const eto::PenmanEstimate penman = eto::computePenmanEto(site, 300, 20, saturated, 6);
  EXPECT_NEAR(penman.etoPenman, 1.1 * 0.408 * penman.weightingFactor * 6, 1e-12);
}

}  // namespace
