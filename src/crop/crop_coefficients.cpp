// FAO-56 chapters 6 and 7: the crop coefficient curve and the surface evaporation terms.
#include "crop/crop_coefficients.h"

#include <algorithm>
#include <cmath>

namespace crop {

double climateTerm(double windSpeed2m, double minHumidity, double heightM) {
  const double wind = std::clamp(windSpeed2m, 1.0, 6.0);
  const double humidity = std::clamp(minHumidity, 20.0, 80.0);
  return (0.04 * (wind - 2) - 0.004 * (humidity - 45)) * std::pow(heightM / 3, 0.3);
}

double climateAdjusted(double tableValue, double meanWind2m, double meanMinHumidity, double heightM) {
  constexpr double kDriedInField = 0.45;
  if (tableValue < kDriedInField) return tableValue;
  const double term = std::round(climateTerm(meanWind2m, meanMinHumidity, heightM) * 1000) / 1000;
  return tableValue + term;
}

Stage stageOfDay(int day, const StageLengths& lengths) {
  const int endInitial = lengths.initial;
  const int endDevelopment = endInitial + lengths.development;
  const int endMid = endDevelopment + lengths.mid;
  if (day <= endInitial) return Stage::initial;
  if (day <= endDevelopment) return Stage::development;
  if (day <= endMid) return Stage::mid;
  return Stage::late;
}

double curveValue(int day, const StageLengths& lengths, const StageCoefficients& curve) {
  const int endInitial = lengths.initial;
  const int endDevelopment = endInitial + lengths.development;
  const int endMid = endDevelopment + lengths.mid;
  switch (stageOfDay(day, lengths)) {
    case Stage::initial: return curve.initial;
    case Stage::development:  // eq. 66 from Kc ini to Kc mid
      return curve.initial + static_cast<double>(day - endInitial) / lengths.development * (curve.mid - curve.initial);
    case Stage::mid: return curve.mid;
    case Stage::late:  // eq. 66 from Kc mid to Kc end
      return curve.mid - static_cast<double>(day - endMid) / lengths.late * (curve.mid - curve.end);
  }
  return curve.mid;
}

double growthFraction(double coefficient, const StageCoefficients& curve, int day, const StageLengths& lengths,
                      double previous) {
  double fraction = 0;
  if (curve.mid != curve.initial) {
    fraction = (coefficient - curve.initial) / (curve.mid - curve.initial);
  } else {
    const Stage stage = stageOfDay(day, lengths);
    fraction = stage == Stage::initial       ? 0
               : stage == Stage::development ? static_cast<double>(day - lengths.initial) / lengths.development
                                             : 1;
  }
  return std::max(std::clamp(fraction, 0.0, 1.0), previous);
}

double maxCropCoefficient(double basal, double windSpeed2m, double minHumidity, double heightM) {
  return std::max(1.2 + climateTerm(windSpeed2m, minHumidity, heightM), basal + 0.05);
}

double coveredFraction(double basal, double basalInitial, double maxCoefficient, double heightM) {
  const double span = maxCoefficient - basalInitial;
  if (!(span > 0)) return 0;
  const double ratio = std::max(basal - basalInitial, 0.0) / span;
  return std::clamp(std::pow(ratio, 1 + 0.5 * heightM), 0.0, 0.99);
}

double exposedWettedFraction(double covered, double wetted) {
  return std::clamp(std::min(1 - covered, wetted), 0.01, 1.0);
}

double totalEvaporableWater(double fieldCapacity, double wiltingPoint, double surfaceDepthM) {
  return 1000 * (fieldCapacity - 0.5 * wiltingPoint) * surfaceDepthM;
}

double evaporationReduction(double totalEvaporable, double readilyEvaporable, double previousDepletion) {
  if (!(totalEvaporable > readilyEvaporable)) return previousDepletion > 0 ? 0 : 1;
  return std::clamp((totalEvaporable - previousDepletion) / (totalEvaporable - readilyEvaporable), 0.0, 1.0);
}

double evaporationCoefficient(double reduction, double maxCoefficient, double basal, double exposedWetted) {
  return std::min(reduction * (maxCoefficient - basal), exposedWetted * maxCoefficient);
}

}  // namespace crop
