// Linacre's temperature formula for ETo.
#include "eto/linacre_eto.h"

#include <cmath>

namespace eto {

double computeDewPoint(double actualVapourPressure) {
  // mmHg to mbar as 1 / 0.75, where Penman multiplies by 1.33: the stored values depend
  // on each, so the two factors deliberately stay apart.
  const double vapourPressureMbar = actualVapourPressure / 0.75;
  const double logPressure = std::log(vapourPressureMbar) / std::log(10.0);  // log10 mbar
  return (186.4905 - 237.3 * logPressure) / (logPressure - 8.2859);
}

// Temperature falls about 6 degC per km of height.
double computeSeaLevelTemp(double dryBulbTemp, double altitude) {
  return dryBulbTemp + 0.006 * altitude;
}

double computeLinacreEto(const records::SiteConfig& site, double dryBulbTemp, double actualVapourPressure) {
  const double dewPoint = computeDewPoint(actualVapourPressure);               // degC
  const double seaLevelTemp = computeSeaLevelTemp(dryBulbTemp, site.altitude);  // degC
  return (500 * seaLevelTemp / (100 - site.latitude) + 15 * (dryBulbTemp - dewPoint)) /
         (80 - dryBulbTemp);
}

}  // namespace eto
