// From the choice to the settings: options first, then the preset, then the gap.
#include "crop/season_choice.h"

#include "crop/crop_coefficients.h"

namespace crop {

namespace {

ChoiceGap coefficientsOf(const SeasonChoice& c, SeasonSettings& s) {
  if (c.kc || c.single) s.mode = CoefficientMode::single;
  if (c.kc) s.coefficients = *c.kc;
  else if (c.kcb) s.coefficients = *c.kcb;
  else if (c.preset) s.coefficients = c.single ? c.preset->kc : c.preset->kcb;
  else return ChoiceGap::coefficients;
  return ChoiceGap::none;
}

ChoiceGap cropOf(const SeasonChoice& c, SeasonSettings& s) {
  if (c.stages) s.stages = *c.stages;
  else if (c.preset && c.preset->stages) s.stages = *c.preset->stages;
  else return ChoiceGap::stages;
  if (c.maxHeightM) s.maxHeightM = *c.maxHeightM;
  else if (c.preset) s.maxHeightM = c.preset->maxHeight;
  else if (s.mode == CoefficientMode::dual) return ChoiceGap::height;
  else s.maxHeightM = 0;  // Kc mid and end are then left as given
  if (c.depletionFraction) s.depletionFraction = *c.depletionFraction;
  else if (c.preset) s.depletionFraction = c.preset->depletionFraction;
  else return ChoiceGap::depletionFraction;
  if (c.rootDepthsM) {
    s.initialRootDepthM = c.rootDepthsM->first;
    s.maxRootDepthM = c.rootDepthsM->second;
  } else if (c.preset) {
    s.initialRootDepthM = kInitialRootDepthM;
    s.maxRootDepthM = c.preset->maxRootDepth;
  } else {
    return ChoiceGap::rootDepth;
  }
  return ChoiceGap::none;
}

ChoiceGap soilOf(const SeasonChoice& c, ResolvedSeason& r) {
  SoilWater& soil = r.settings.soil;
  if (c.fieldCapacity && c.wiltingPoint) {
    soil.fieldCapacity = *c.fieldCapacity;
    soil.wiltingPoint = *c.wiltingPoint;
  } else if (c.texture) {
    soil.fieldCapacity = c.fieldCapacity.value_or(c.texture->fieldCapacity);
    soil.wiltingPoint = c.wiltingPoint.value_or(c.texture->wiltingPoint);
  } else {
    return ChoiceGap::soil;
  }
  if (!(soil.wiltingPoint < soil.fieldCapacity)) return ChoiceGap::wiltingNotBelowCapacity;
  soil.surfaceDepthM = c.surfaceDepthM.value_or(soil.surfaceDepthM);
  if (c.readilyEvaporable) {
    soil.readilyEvaporable = *c.readilyEvaporable;
  } else if (c.texture) {
    soil.readilyEvaporable = c.texture->readilyEvaporable;
  } else {
    r.evaporableFrom = &nearestTexture(soil.fieldCapacity, soil.wiltingPoint);
    soil.readilyEvaporable = r.evaporableFrom->readilyEvaporable;
  }
  const double total = totalEvaporableWater(soil.fieldCapacity, soil.wiltingPoint, soil.surfaceDepthM);
  if (r.settings.mode == CoefficientMode::dual && !(soil.readilyEvaporable < total))
    return ChoiceGap::evaporableNotBelowTotal;
  return ChoiceGap::none;
}

}  // namespace

ResolvedSeason resolveSeason(const SeasonChoice& choice) {
  ResolvedSeason resolved;
  SeasonSettings& s = resolved.settings;
  s.irrigation = choice.irrigation;
  s.allowedDepletion = choice.allowedDepletion;
  s.efficiencyPercent = choice.efficiencyPercent;
  for (ChoiceGap (*step)(const SeasonChoice&, SeasonSettings&) : {coefficientsOf, cropOf}) {
    resolved.gap = step(choice, s);
    if (resolved.gap != ChoiceGap::none) return resolved;
  }
  resolved.gap = soilOf(choice, resolved);
  return resolved;
}

}  // namespace crop
