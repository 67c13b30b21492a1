// Mean temperature and psychrometric humidity of one day.
#include "eto/humidity.h"

#include <cmath>

namespace eto {

double computeMeanTemp(double maxTemp, double minTemp) { return (maxTemp + minTemp) / 2; }

// Magnus-Tetens curve in mmHg (4.5812267 mmHg = 6.1078 mbar at 0 degC).
double saturationVapourPressureAt(double temperature) {
  return 4.5812267 * std::exp(17.269 * temperature / (237.3 + temperature));
}

Humidity computeHumidity(double dryBulbTemp, double wetBulbTemp) {
  const double wetBulbSaturation = saturationVapourPressureAt(wetBulbTemp);  // mmHg
  // Psychrometer coefficient, mmHg per degC of wet-bulb depression: one value for
  // every altitude, and for a frozen wet bulb too.
  constexpr double psychrometerCoefficient = 0.584;
  Humidity humidity;
  humidity.actualVapourPressure = wetBulbSaturation - psychrometerCoefficient * (dryBulbTemp - wetBulbTemp);
  humidity.saturationVapourPressure = saturationVapourPressureAt(dryBulbTemp);
  humidity.relativeHumidity = humidity.actualVapourPressure / humidity.saturationVapourPressure * 100;
  return humidity;
}

}  // namespace eto
