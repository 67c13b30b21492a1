// The archive's readings brought to the ones an operator types.
#include "archive/unit_conversions.h"

#include <algorithm>
#include <cmath>

#include "eto/fao56_eto.h"
#include "eto/humidity.h"
#include "eto/radiation_terms.h"
#include "records/daily_record.h"

namespace archive {

namespace {

// The psychrometer coefficient of the daily computation, mmHg per degC.
constexpr double kPsychrometerCoefficient = 0.584;

// The vapour pressure (mmHg) the daily computation derives from two bulbs.
double psychrometerVapourPressure(double dryBulb, double wetBulb) {
  return eto::saturationVapourPressureAt(wetBulb) - kPsychrometerCoefficient * (dryBulb - wetBulb);
}

}  // namespace

double wetBulbForVapourPressure(double dryBulb, double vapourPressure) {
  if (std::isnan(dryBulb) || std::isnan(vapourPressure)) return std::nan("");
  if (vapourPressure >= eto::saturationVapourPressureAt(dryBulb)) return dryBulb;
  double low = std::min(-60.0, dryBulb);
  double high = dryBulb;
  // Sixty halvings take the interval below the last bit of a double.
  for (int step = 0; step < 60; ++step) {
    const double middle = (low + high) / 2;
    if (psychrometerVapourPressure(dryBulb, middle) < vapourPressure)
      low = middle;
    else
      high = middle;
  }
  return (low + high) / 2;
}

double wetBulbFromDewPoint(double dryBulb, double dewPoint) {
  return wetBulbForVapourPressure(dryBulb, eto::saturationVapourPressureAt(dewPoint));
}

double wetBulbFromHumidity(double dryBulb, double relativeHumidity) {
  return wetBulbForVapourPressure(dryBulb, relativeHumidity / 100 * eto::saturationVapourPressureAt(dryBulb));
}

double megajoulesFromKilojoules(double kilojoules) {
  if (std::isnan(kilojoules)) return kilojoules;
  return std::max(0.0, kilojoules) / 1000;
}

double sunshineFromRadiation(double globalRadiation, const records::RoundedDate& date,
                             const records::SiteConfig& site) {
  if (std::isnan(globalRadiation)) return globalRadiation;
  // Ra and N do not depend on the sunshine, the temperature or the vapour pressure given here.
  const eto::RadiationTerms terms = eto::computeRadiationTerms(date, site, 0, 20, 1);
  const double dayLength = terms.dayLength;                        // N, h
  const double topOfAtmosphere = terms.extraterrestrialRadiation;  // Ra, MJ/m2/day
  if (!(topOfAtmosphere > 0) || !(site.angstromB > 0)) return std::nan("");
  const double sunshine = (globalRadiation / topOfAtmosphere - site.angstromA) / site.angstromB * dayLength;
  return std::clamp(sunshine, 0.0, dayLength);
}

double typedWindFromSpeed(double speed, double height) {
  constexpr double kilometresPerDayPerMetrePerSecond = 86.4;
  const double speedAt2m = height == 2 ? speed : eto::windSpeedAt2m(speed, height);  // m/s
  return speedAt2m * kilometresPerDayPerMetrePerSecond / records::kWindScale;
}

}  // namespace archive
