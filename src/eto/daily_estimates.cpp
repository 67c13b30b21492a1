// The fixed daily sequence of the evapotranspiration computation.
#include "eto/daily_estimates.h"

#include <cmath>

#include "eto/daily_terms.h"
#include "eto/hargreaves_eto.h"
#include "eto/humidity.h"
#include "eto/linacre_eto.h"
#include "eto/pan_eto.h"
#include "eto/penman_eto.h"
#include "eto/radiation_eto.h"
#include "eto/radiation_terms.h"

namespace eto {

namespace {

bool allFinite(const records::DailyRecord& record) {
  for (double value : {record.meanTemp, record.relativeHumidity, record.panCoefficient,
                       record.etoPan, record.etoPenman, record.etoRadiation, record.etoLinacre,
                       record.etoHargreaves}) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

EstimateStatus computeDailyEstimates(const records::RoundedDate& date, const records::SiteConfig& site,
                                     records::DailyRecord& record) {
  // Work on a copy so a refused day leaves the caller's record untouched.
  records::DailyRecord day = record;
  DailyTerms terms{};

  day.meanTemp = computeMeanTemp(day.maxTemp, day.minTemp);
  day.relativeHumidity = computeHumidity(day.dryBulbTemp, day.wetBulbTemp, terms);
  // Longwave radiation needs its square root, the dew point its logarithm.
  if (terms.actualVapourPressure <= 0) return EstimateStatus::noVapourPressure;

  const PanEstimate pan =
      computePanEto(day.relativeHumidity, day.wind, site.panFetch, day.panEvaporation);
  day.panCoefficient = pan.panCoefficient;
  day.etoPan = pan.etoPan;

  computeRadiationTerms(date, site, day.sunshineHours, day.meanTemp, terms);
  day.etoPenman = computePenmanEto(site, day.wind, day.meanTemp, terms);
  day.etoRadiation = computeRadiationEto(site, day.wind, day.relativeHumidity, terms);
  day.etoLinacre = computeLinacreEto(site, day.dryBulbTemp, terms);
  day.etoHargreaves = computeHargreavesEto(terms.solarRadiation, day.meanTemp);

  if (!allFinite(day)) return EstimateStatus::notFinite;
  record = day;
  return EstimateStatus::ok;
}

}  // namespace eto
