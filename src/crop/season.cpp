// The season day by day, in the order FAO-56 chapters 7 and 8 compute a day: the curve,
// the evaporation layer, the crop's ET, the stress, the irrigation and the two depletions.
#include "crop/season.h"

#include <cmath>

#include "crop/root_zone.h"

namespace crop {

namespace {

// The mean u2 and RHmin over the days [first, last) that have both.
struct ClimateMean {
  double wind2m = 0;
  double minHumidity = 0;
  int days = 0;
};

ClimateMean climateMean(const std::vector<WeatherDay>& weather, int first, int last) {
  ClimateMean mean;
  for (int i = first; i < last && i < static_cast<int>(weather.size()); ++i) {
    const WeatherDay& day = weather[static_cast<std::size_t>(i)];
    if (!day.wind2m || !day.minHumidity) continue;
    mean.wind2m += *day.wind2m;
    mean.minHumidity += *day.minHumidity;
    ++mean.days;
  }
  if (mean.days > 0) {
    mean.wind2m /= mean.days;
    mean.minHumidity /= mean.days;
  }
  return mean;
}

// Kc mid and Kc end (eqs. 62, 65) or Kcb mid and end (eq. 70) on the means of the stage's
// days, from its first day to the day before the next stage starts; the mean height of both
// stages is the full height.
StageCoefficients adjustedCurve(const SeasonSettings& settings, const std::vector<WeatherDay>& weather,
                                Season& season) {
  const StageLengths& l = settings.stages;
  const int endDevelopment = l.initial + l.development;
  const int endMid = endDevelopment + l.mid;
  StageCoefficients curve = settings.coefficients;
  const ClimateMean mid = climateMean(weather, endDevelopment, endMid);
  const ClimateMean late = climateMean(weather, endMid, endMid + l.late);
  season.midClimateDays = mid.days;
  season.lateClimateDays = late.days;
  if (mid.days > 0) curve.mid = climateAdjusted(curve.mid, mid.wind2m, mid.minHumidity, settings.maxHeightM);
  if (late.days > 0) curve.end = climateAdjusted(curve.end, late.wind2m, late.minHumidity, settings.maxHeightM);
  return curve;
}

// What the day lacks for the balance, or harvest when it has it all.
SeasonEnd missingInput(const WeatherDay& day, CoefficientMode mode) {
  if (!day.stored) return SeasonEnd::dayNotStored;
  if (!day.eto) return SeasonEnd::missingEto;
  if (!day.rain) return SeasonEnd::missingRain;
  if (mode == CoefficientMode::dual && (!day.minHumidity || !day.wind2m)) return SeasonEnd::missingClimate;
  return SeasonEnd::harvest;
}

// The state carried from one day to the next.
struct Carried {
  double rootDepletion = 0;     // Dr: at field capacity before planting
  double surfaceDepletion = 0;  // De: set to TEW, a dry surface, before planting
  double growth = 0;
  double height = 0;
  double rootDepth = 0;
  const SeasonDay* yesterday = nullptr;
};

// The net depth that enters the soil on day i: by the schedule, or by the rule from the end
// of the day before, enough to bring Dr back to field capacity at the end of day i.
double netIrrigation(const SeasonSettings& settings, int day, double eto, const Carried& carried,
                     double& gross) {
  gross = 0;
  const double efficiency = settings.efficiencyPercent / 100;
  if (settings.irrigation == IrrigationMode::scheduled) {
    for (const ScheduledIrrigation& given : settings.schedule)
      if (given.day == day) gross += given.grossMm;
    return gross * efficiency;
  }
  if (settings.irrigation != IrrigationMode::automatic || carried.yesterday == nullptr) return 0;
  const SeasonDay& y = *carried.yesterday;
  const double threshold =
      settings.allowedDepletion ? *settings.allowedDepletion * y.totalAvailable : y.readilyAvailable;
  if (!(y.rootDepletion > threshold)) return 0;
  // Yesterday's actual coefficient, Ks Kcb + Ke (or Ks Kc), times today's ETo.
  const double actualCoefficient = y.basal ? y.stress * *y.basal + y.evaporation.value_or(0) : y.stress * y.cropCoefficient;
  const double net = y.rootDepletion + actualCoefficient * eto;
  gross = net / efficiency;
  return net;
}

SeasonDay computeDay(const SeasonSettings& settings, const Season& season, int i, const WeatherDay& weather,
                     Carried& carried) {
  const bool dual = settings.mode == CoefficientMode::dual;
  const StageCoefficients& curve = season.adjusted;
  SeasonDay d;
  d.day = i;
  d.stage = stageOfDay(i, settings.stages);
  d.eto = *weather.eto;
  d.rain = *weather.rain;
  d.minHumidity = weather.minHumidity;
  d.wind2m = weather.wind2m;

  const double coefficient = curveValue(i, settings.stages, curve);  // eq. 66
  carried.growth = growthFraction(coefficient, curve, i, settings.stages, carried.growth);
  d.heightM = settings.initialHeightM + (settings.maxHeightM - settings.initialHeightM) * carried.growth;
  d.rootDepthM = settings.initialRootDepthM + (settings.maxRootDepthM - settings.initialRootDepthM) * carried.growth;
  d.totalAvailable = totalAvailableWater(settings.soil.fieldCapacity, settings.soil.wiltingPoint, d.rootDepthM);

  double evaporationTerm = 0;  // Ke
  if (dual) {
    d.basal = coefficient;
    d.maxCoefficient = maxCropCoefficient(coefficient, *weather.wind2m, *weather.minHumidity, d.heightM);
    d.coveredFraction = crop::coveredFraction(coefficient, curve.initial, *d.maxCoefficient, d.heightM);
    d.exposedWetted = exposedWettedFraction(*d.coveredFraction, 1);
    d.reduction = evaporationReduction(season.totalEvaporable, settings.soil.readilyEvaporable,
                                       carried.surfaceDepletion);
    evaporationTerm = evaporationCoefficient(*d.reduction, *d.maxCoefficient, coefficient, *d.exposedWetted);
    d.evaporation = evaporationTerm;
  }
  d.cropCoefficient = coefficient + evaporationTerm;
  d.etc = d.cropCoefficient * d.eto;
  d.depletionFraction = adjustedDepletionFraction(settings.depletionFraction, d.etc);
  d.readilyAvailable = d.depletionFraction * d.totalAvailable;  // eq. 83
  d.stress = stressCoefficient(d.totalAvailable, d.readilyAvailable, carried.rootDepletion);
  d.etcAdjusted = (d.stress * coefficient + evaporationTerm) * d.eto;  // eq. 80 (eq. 81 for Kc)

  d.irrigationNet = netIrrigation(settings, i, d.eto, carried, d.irrigationGross);
  const double water = d.rain + d.irrigationNet;  // no runoff, no capillary rise
  if (dual) {
    const DepletionStep surface = surfaceLayerStep(carried.surfaceDepletion, water, evaporationTerm * d.eto,
                                                   *d.exposedWetted, season.totalEvaporable);
    carried.surfaceDepletion = surface.depletion;
    d.surfaceDepletion = surface.depletion;
  }
  const DepletionStep root = rootZoneStep(carried.rootDepletion, water, d.etcAdjusted, d.totalAvailable);
  carried.rootDepletion = root.depletion;
  d.rootDepletion = root.depletion;
  d.percolation = root.percolation;
  return d;
}

void addToTotals(SeasonTotals& totals, const SeasonDay& d) {
  totals.etc += d.etc;
  totals.etcAdjusted += d.etcAdjusted;
  totals.rain += d.rain;
  totals.irrigationGross += d.irrigationGross;
  totals.irrigationNet += d.irrigationNet;
  if (d.irrigationGross > 0) ++totals.irrigations;
  totals.percolation += d.percolation;
  if (d.stress < 1) ++totals.stressDays;
}

}  // namespace

Season runSeason(const SeasonSettings& settings, const std::vector<WeatherDay>& weather) {
  Season season;
  season.adjusted = adjustedCurve(settings, weather, season);
  if (settings.mode == CoefficientMode::dual)
    season.totalEvaporable = totalEvaporableWater(settings.soil.fieldCapacity, settings.soil.wiltingPoint,
                                                  settings.soil.surfaceDepthM);
  Carried carried;
  carried.surfaceDepletion = season.totalEvaporable;
  const int lastDay = settings.stages.total();
  season.days.reserve(static_cast<std::size_t>(lastDay) + 1);
  for (int i = 0; i <= lastDay; ++i) {
    const WeatherDay none;
    const WeatherDay& today = i < static_cast<int>(weather.size()) ? weather[static_cast<std::size_t>(i)] : none;
    if (const SeasonEnd missing = missingInput(today, settings.mode); missing != SeasonEnd::harvest) {
      season.end = missing;
      season.endDay = i;
      break;
    }
    season.days.push_back(computeDay(settings, season, i, today, carried));
    carried.yesterday = &season.days.back();
    addToTotals(season.totals, season.days.back());
  }
  return season;
}

}  // namespace crop
