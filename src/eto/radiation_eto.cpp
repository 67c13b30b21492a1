// Solar radiation method ETo.
#include "eto/radiation_eto.h"

#include <cstddef>

#include "eto/units.h"

namespace eto {

// Picks a tabulated slope from humidity and the wind run converted to m/s, then applies it to the
// weighted solar radiation.
double computeWindSpeed(double wind) { return wind * 1000 / 86400; }

double computeRadiationSlope(double relativeHumidity, double windSpeed) {
  std::size_t humidityRow = 3;
  // Only this limit is inclusive: 40 takes row 0, but 55 takes row 2. NaN fails every test and
  // keeps row 3.
  if (relativeHumidity <= 40) {
    humidityRow = 0;
  } else if (relativeHumidity < 55) {
    humidityRow = 1;
  } else if (relativeHumidity < 70) {
    humidityRow = 2;
  }
  std::size_t windColumn = 2;
  if (windSpeed < 2) {
    windColumn = 0;
  } else if (windSpeed < 5) {
    windColumn = 1;
  }
  return radiationSlopeTable[humidityRow][windColumn];
}

double computeRadiationEto(const records::SiteConfig& site, double wind, double relativeHumidity,
                           double weightingFactor, double solarRadiation) {
  const double windSpeed = computeWindSpeed(wind);  // m/s
  const double radiationSlope = computeRadiationSlope(relativeHumidity, windSpeed);  // b
  constexpr double intercept = -0.3;        // mm/day
  // The correction scales the intercept too, so zero radiation gives -0.3 * radiationC, not
  // clamped to zero.
  return site.radiationC *
         (radiationSlope * kMmPerMegajoule * weightingFactor * solarRadiation +
          intercept);
}

}  // namespace eto
