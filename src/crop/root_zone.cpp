// FAO-56 chapter 8 and the surface layer of chapter 7: the daily depletions.
#include "crop/root_zone.h"

#include <algorithm>

namespace crop {

double totalAvailableWater(double fieldCapacity, double wiltingPoint, double rootDepthM) {
  return 1000 * (fieldCapacity - wiltingPoint) * rootDepthM;
}

double adjustedDepletionFraction(double tableFraction, double cropEvapotranspiration) {
  return std::clamp(tableFraction + 0.04 * (5 - cropEvapotranspiration), 0.1, 0.8);
}

double stressCoefficient(double totalAvailable, double readilyAvailable, double previousDepletion) {
  if (!(totalAvailable > readilyAvailable)) return previousDepletion < totalAvailable ? 1 : 0;
  return std::clamp((totalAvailable - previousDepletion) / (totalAvailable - readilyAvailable), 0.0, 1.0);
}

DepletionStep rootZoneStep(double previousDepletion, double water, double uptake, double totalAvailable) {
  DepletionStep step;
  step.percolation = std::max(water - uptake - previousDepletion, 0.0);                          // eq. 88
  step.depletion = std::clamp(previousDepletion - water + uptake + step.percolation, 0.0, totalAvailable);  // eq. 85
  return step;
}

DepletionStep surfaceLayerStep(double previousDepletion, double water, double evaporation, double exposedWetted,
                               double totalEvaporable) {
  DepletionStep step;
  step.percolation = std::max(water - previousDepletion, 0.0);  // eq. 79
  step.depletion = std::clamp(previousDepletion - water + evaporation / exposedWetted + step.percolation, 0.0,
                              totalEvaporable);  // eq. 77
  return step;
}

}  // namespace crop
