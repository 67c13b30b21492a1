// Astronomical and radiation terms of one day at the site.
#include "eto/radiation_terms.h"

#include <cmath>
#include <numbers>

#include "core/calendar.h"

namespace eto {

std::int16_t computeDayOfYear(const core::RoundedDate& date) {
  std::int16_t dayOfYear = date.dayInt;
  for (std::int16_t month = 1; month < date.monthInt; ++month) {
    dayOfYear = static_cast<std::int16_t>(dayOfYear + core::daysInMonth(month, date.yearInt));
  }
  return dayOfYear;
}

// Stepped search instead of an arc cosine, so that stored days keep their values:
// where the sun rises and sets this is the arc cosine rounded up to 0.001 rad.
double computeSunsetHourAngle(double cosSunsetAngle) {
  constexpr double step = 0.001;  // rad
  double candidate = 0;           // rad
  for (;;) {
    candidate += step;
    if (std::cos(candidate) <= cosSunsetAngle) return candidate;
    // Past pi the cosine rises again: the sun does not set, the day lasts 24 hours.
    if (candidate > std::numbers::pi) return std::numbers::pi;
  }
}

namespace {

constexpr double degreesPerRadian = 57.2957795;

// Spencer (1971) Fourier series for the solar declination, rad; dayAngle in rad.
double solarDeclinationAt(double dayAngle) {
  return 0.006918 - 0.399912 * std::cos(dayAngle) + 0.070257 * std::sin(dayAngle) -
         0.006758 * std::cos(2 * dayAngle) + 0.000907 * std::sin(2 * dayAngle) -
         0.002697 * std::cos(3 * dayAngle) + 0.00148 * std::sin(3 * dayAngle);
}

// Spencer (1971): (mean Earth-Sun distance / distance)^2; dayAngle in rad.
double eccentricityFactorAt(double dayAngle) {
  return 1.00011 + 0.034221 * std::cos(dayAngle) + 0.00128 * std::sin(dayAngle) +
         0.000719 * std::cos(2 * dayAngle) + 0.000077 * std::sin(2 * dayAngle);
}

}  // namespace

void computeDayLength(const core::RoundedDate& date, const core::SiteConfig& site, DailyTerms& terms) {
  terms.dayOfYear = computeDayOfYear(date);
  // 2 pi / 365, also in leap years.
  terms.dayAngle = (terms.dayOfYear - 1) * 6.2831853 / 365;
  terms.solarDeclination = solarDeclinationAt(terms.dayAngle);
  terms.latitudeRadians = site.latitude / degreesPerRadian;

  const double latitude = terms.latitudeRadians;     // phi, rad
  const double declination = terms.solarDeclination;  // delta, rad
  terms.cosSunsetAngle = -(std::sin(latitude) / std::cos(latitude)) *
                         (std::sin(declination) / std::cos(declination));
  terms.sunsetHourAngle = computeSunsetHourAngle(terms.cosSunsetAngle);
  const double sunsetHourAngle = terms.sunsetHourAngle;  // omega_s, rad
  // The sun turns 15 degrees an hour.
  terms.dayLength = 2 * sunsetHourAngle * degreesPerRadian / 15;  // h
}

double dayLengthHours(const core::RoundedDate& date, const core::SiteConfig& site) {
  DailyTerms terms{};
  computeDayLength(date, site, terms);
  return terms.dayLength;
}

void computeRadiationTerms(const core::RoundedDate& date, const core::SiteConfig& site,
                           double sunshineHours, double meanTemp, DailyTerms& terms) {
  computeDayLength(date, site, terms);
  const double latitude = terms.latitudeRadians;       // phi, rad
  const double declination = terms.solarDeclination;    // delta, rad
  const double sunsetHourAngle = terms.sunsetHourAngle;  // omega_s, rad

  terms.eccentricityFactor = eccentricityFactorAt(terms.dayAngle);
  // 37.6 MJ/m2/day = 24 * 60 / pi times the solar constant 0.0820 MJ/m2/min.
  terms.extraterrestrialRadiation =
      37.6 * terms.eccentricityFactor *
      (sunsetHourAngle * std::sin(latitude) * std::sin(declination) +
       std::cos(latitude) * std::cos(declination) * std::sin(sunsetHourAngle));

  // Angstrom relation; the sunshine fraction is not limited to 1.
  const double sunshineFraction = sunshineHours / terms.dayLength;  // n / N
  terms.solarRadiation =
      (site.angstromA + site.angstromB * sunshineFraction) * terms.extraterrestrialRadiation;
  terms.netShortwaveRadiation = (1 - site.albedo) * terms.solarRadiation;

  // Brunt-type net longwave emission with ea in mmHg (the vapour factor is negative
  // below about 38.7 mmHg: a loss), Stefan-Boltzmann constant in MJ/m2/day/K^4.
  const double cloudFactor = 0.1 + 0.9 * sunshineFraction;
  const double vapourFactor = 0.09 * std::sqrt(terms.actualVapourPressure) - 0.56;
  constexpr double stefanBoltzmann = 4.8989e-9;
  const double absoluteTemp = meanTemp + 273.16;  // K
  terms.netLongwaveRadiation =
      cloudFactor * vapourFactor * stefanBoltzmann * std::pow(absoluteTemp, 4);
  terms.netRadiation = terms.netShortwaveRadiation + terms.netLongwaveRadiation;
}

}  // namespace eto
