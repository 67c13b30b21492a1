// The fixed daily sequence of the evapotranspiration computation.
#include "eto/daily_estimates.h"

#include <cmath>

#include "eto/hargreaves_eto.h"
#include "eto/humidity.h"
#include "eto/linacre_eto.h"
#include "eto/pan_eto.h"
#include "eto/penman_eto.h"
#include "eto/radiation_eto.h"
#include "eto/radiation_terms.h"

namespace eto {

namespace {

// Every derived value is a finite number or missing (its formula reads a missing reading).
bool allFiniteOrMissing(const records::DailyRecord& record) {
  const auto all = records::values(record);
  for (std::size_t i : records::kDerivedFields)
    if (!records::isMissing(all[i]) && !std::isfinite(all[i])) return false;
  return true;
}

}  // namespace

EstimateStatus computeDailyEstimates(const records::RoundedDate& date, const records::SiteConfig& site,
                                     records::DailyRecord& record) {
  // Work on a copy so a refused day leaves the caller's record untouched.
  records::DailyRecord day = record;

  day.meanTemp = computeMeanTemp(day.maxTemp, day.minTemp);
  const Humidity humidity = computeHumidity(day.dryBulbTemp, day.wetBulbTemp);
  day.relativeHumidity = humidity.relativeHumidity;
  // Longwave radiation needs its square root, the dew point its logarithm. (Without one of
  // the bulbs there is no vapour pressure, and the values that need it are missing.)
  if (humidity.actualVapourPressure <= 0) return EstimateStatus::noVapourPressure;

  const PanEstimate pan =
      computePanEto(day.relativeHumidity, day.wind, site.panFetch, day.panEvaporation);
  day.panCoefficient = pan.panCoefficient;
  day.etoPan = pan.etoPan;

  const RadiationTerms radiation = computeRadiationTerms(date, site, day.sunshineHours, day.meanTemp,
                                                         humidity.actualVapourPressure);
  const PenmanEstimate penman = computePenmanEto(site, day.wind, day.meanTemp, humidity, radiation.netRadiation);
  day.etoPenman = penman.etoPenman;
  day.etoRadiation = computeRadiationEto(site, day.wind, day.relativeHumidity, penman.weightingFactor,
                                         radiation.solarRadiation);
  day.etoLinacre = computeLinacreEto(site, day.dryBulbTemp, humidity.actualVapourPressure);
  day.etoHargreaves = computeHargreavesEto(radiation.solarRadiation, day.meanTemp);

  // The formulas carry a missing reading as NaN, but not through every step (a class table
  // takes NaN for its last class): the field table decides what is missing.
  records::markDerivedOfMissing(day);
  if (!allFiniteOrMissing(day)) return EstimateStatus::notFinite;
  record = day;
  return EstimateStatus::ok;
}

}  // namespace eto
