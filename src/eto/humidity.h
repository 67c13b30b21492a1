// Mean temperature and psychrometric humidity of one day.
#pragma once

namespace eto {

// Mean of the day's extremes, degC.
double computeMeanTemp(double maxTemp, double minTemp);

// Saturation vapour pressure (mmHg) over water at a temperature (degC).
double saturationVapourPressureAt(double temperature);

// What the psychrometer readings give: the two vapour pressures and their ratio.
struct Humidity {
  double actualVapourPressure = 0;      // ea, mmHg
  double saturationVapourPressure = 0;  // es at the dry-bulb temperature, mmHg
  double relativeHumidity = 0;          // %, not limited to 0-100
};

// Psychrometer readings (degC) to vapour pressures and relative humidity.
Humidity computeHumidity(double dryBulbTemp, double wetBulbTemp);

}  // namespace eto
