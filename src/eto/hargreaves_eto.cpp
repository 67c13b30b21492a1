// Hargreaves' ETo from the solar radiation and the mean temperature.
#include "eto/hargreaves_eto.h"

#include "eto/units.h"

namespace eto {

double computeHargreavesEto(double solarRadiation, double meanTemp) {
  const double solarRadiationMm = kMmPerMegajoule * solarRadiation;  // mm of evaporation per day
  const double meanTempFahrenheit = 1.8 * meanTemp + 32;   // degF
  return 0.0075 * solarRadiationMm * meanTempFahrenheit;
}

}  // namespace eto
