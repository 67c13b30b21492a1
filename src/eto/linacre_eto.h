// Linacre's (1977) temperature formula for ETo, with the dew point from the
// psychrometric vapour pressure.
#pragma once

#include "records/site_config.h"

namespace eto {

// Dew point (degC) of an actual vapour pressure (mmHg, positive): the saturation
// curve of the humidity step inverted for vapour pressures in mbar.
double computeDewPoint(double actualVapourPressure);

// Dry-bulb temperature (degC) reduced to sea level from the altitude (m).
double computeSeaLevelTemp(double dryBulbTemp, double altitude);

// From the site's altitude (m) and latitude (degrees, with its sign), the dry-bulb
// temperature (degC) and the actual vapour pressure (mmHg, positive); mm/day.
double computeLinacreEto(const records::SiteConfig& site, double dryBulbTemp, double actualVapourPressure);

}  // namespace eto
