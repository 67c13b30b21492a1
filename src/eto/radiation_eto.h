// Solar radiation method ETo (FAO Irrigation and Drainage Paper 24): a straight line
// b W Rs - 0.3 whose slope b depends on the relative humidity and the wind speed.
#pragma once

#include <array>

#include "records/site_config.h"

namespace eto {

// b by relative humidity (40 % and below; above 40 to below 55; 55 to below 70; 70 and
// above), then wind speed (below 2 m/s; 2 to below 5; 5 and above). The humidity
// boundaries are not those of the pan coefficients.
inline constexpr std::array<std::array<double, 3>, 4> radiationSlopeTable{{
    {0.96, 1.10, 1.24},
    {0.84, 0.98, 1.11},
    {0.76, 0.88, 1.00},
    {0.69, 0.81, 0.92},
}};

// Wind run (km/day) to mean wind speed (m/s).
double computeWindSpeed(double wind);

// b from radiationSlopeTable for relative humidity (%) and wind speed (m/s).
double computeRadiationSlope(double relativeHumidity, double windSpeed);

// From the site's correction C, the wind run (km/day), the relative humidity (%), the
// Penman weighting factor W and the solar radiation (MJ/m2/day); mm/day, negative on dull days.
double computeRadiationEto(const records::SiteConfig& site, double wind, double relativeHumidity,
                           double weightingFactor, double solarRadiation);

}  // namespace eto
