// Penman ETo in the FAO-24 form.
#include "eto/penman_eto.h"

#include "eto/units.h"

namespace eto {

double computeWindFunction(double wind) { return 0.27 * (1 + wind / 100); }

double computeWeightingFactor(double altitude, double meanTemp) {
  const WeightingFactorBand* band = &weightingFactorBands.back();
  for (const WeightingFactorBand& candidate : weightingFactorBands) {
    if (altitude <= candidate.upperAltitude) {
      band = &candidate;
      break;
    }
  }
  return band->base + band->slope * (meanTemp - 2);
}

PenmanEstimate computePenmanEto(const records::SiteConfig& site, double wind, double meanTemp,
                                const Humidity& humidity, double netRadiation) {
  PenmanEstimate penman;
  penman.windFunction = computeWindFunction(wind);
  penman.weightingFactor = computeWeightingFactor(site.altitude, meanTemp);
  const double weightingFactor = penman.weightingFactor;  // W
  // 1.33 mbar per mmHg, where Linacre's dew point divides by 0.75 (x 1.333...): the two
  // differ in the third digit, and stored values were computed with each, so both stay.
  constexpr double mbarPerMmHg = 1.33;
  const double radiationTerm = kMmPerMegajoule * weightingFactor * netRadiation;  // mm/day
  const double vapourPressureDeficit =
      mbarPerMmHg * (humidity.saturationVapourPressure - humidity.actualVapourPressure);  // mbar
  const double aerodynamicTerm =
      (1 - weightingFactor) * penman.windFunction * vapourPressureDeficit;  // mm/day
  penman.etoPenman = site.penmanC * (radiationTerm + aerodynamicTerm);
  return penman;
}

}  // namespace eto
