// Mean temperature and psychrometric humidity.
#include <gtest/gtest.h>

#include "eto/humidity.h"

namespace {

TEST(MeanTemp, IsTheMeanOfTheExtremes) {
  EXPECT_DOUBLE_EQ(eto::computeMeanTemp(28, 18), 23);
  EXPECT_DOUBLE_EQ(eto::computeMeanTemp(12.5, 12.5), 12.5);
}

struct HumidityCase {
  double dryBulb, wetBulb;     // degC
  double actual, saturation;   // mmHg
  double relativeHumidity;     // %
  double tolerance;
};

TEST(Humidity, PsychrometerReadings) {
  const HumidityCase cases[] = {
      // Worked day: ea about 14.6, es about 23.8, RH about 61.5 %.
      {25, 20, 14.62, 23.76, 61.52, 0.01},
      // Wet bulb above the dry bulb: about 120 %, kept as computed.
      {20, 22, 21.0, 17.54, 119.7, 0.05},
      // A depression too large for the wet-bulb pressure: ea about -2.9, RH about -6.9 %.
      {35, 12, -2.91, 42.17, -6.91, 0.01},
  };
  for (const HumidityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dryBulb << "/" << c.wetBulb);
    const eto::Humidity humidity = eto::computeHumidity(c.dryBulb, c.wetBulb);
    EXPECT_NEAR(humidity.actualVapourPressure, c.actual, c.tolerance);
    EXPECT_NEAR(humidity.saturationVapourPressure, c.saturation, c.tolerance);
    EXPECT_NEAR(humidity.relativeHumidity, c.relativeHumidity, c.tolerance);
  }
}

TEST(Humidity, EqualBulbsGiveExactlyOneHundredPercent) {
  for (double temperature : {-5.0, 0.0, 18.3, 25.0, 41.7}) {
    const eto::Humidity humidity = eto::computeHumidity(temperature, temperature);
    EXPECT_EQ(humidity.relativeHumidity, 100) << temperature;
    EXPECT_EQ(humidity.actualVapourPressure, humidity.saturationVapourPressure);
  }
}

}  // namespace
