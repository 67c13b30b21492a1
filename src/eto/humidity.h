// Mean temperature and psychrometric humidity of one day.
#pragma once

#include "eto/daily_terms.h"

namespace eto {

// Mean of the day's extremes, degC.
double computeMeanTemp(double maxTemp, double minTemp);

// Saturation vapour pressure (mmHg) over water at a temperature (degC).
double saturationVapourPressureAt(double temperature);

// Psychrometer readings (degC) to vapour pressures: writes actualVapourPressure and
// saturationVapourPressure of terms, returns the relative humidity (%), not limited to 0-100.
double computeHumidity(double dryBulbTemp, double wetBulbTemp, DailyTerms& terms);

}  // namespace eto
