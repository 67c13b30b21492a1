// Linacre's (1977) temperature formula for ETo, with the dew point from the
// psychrometric vapour pressure.
#pragma once

#include "records/site_config.h"
#include "eto/daily_terms.h"

namespace eto {

// Dew point (degC) of an actual vapour pressure (mmHg, positive): the saturation
// curve of the humidity step inverted for vapour pressures in mbar.
double computeDewPoint(double actualVapourPressure);

// Dry-bulb temperature (degC) reduced to sea level from the altitude (m).
double computeSeaLevelTemp(double dryBulbTemp, double altitude);

// Reads site.altitude and site.latitude (degrees, with its sign), dryBulbTemp (degC)
// and terms.actualVapourPressure (mmHg, positive); returns the estimate, mm/day.
double computeLinacreEto(const records::SiteConfig& site, double dryBulbTemp,
                         const DailyTerms& terms);

}  // namespace eto
