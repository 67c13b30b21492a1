// Astronomical and radiation terms of one day at the site.
#include "eto/radiation_terms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "records/date.h"
#include "eto/day_of_year_table.h"

namespace eto {

namespace {

// Days of the months before each month (index 0 for January, 12 for any month after
// December, whose months beyond it have no length), in a common and in a leap year.
constexpr std::array<int, 13> daysBeforeMonth(int year) {
  std::array<int, 13> days{};
  for (int month = 1; month <= 12; ++month)
    days[static_cast<std::size_t>(month)] = days[month - 1] + records::daysInMonth(month, year);
  return days;
}
constexpr std::array<int, 13> kDaysBeforeInCommonYear = daysBeforeMonth(1);
constexpr std::array<int, 13> kDaysBeforeInLeapYear = daysBeforeMonth(4);

}  // namespace

std::int16_t computeDayOfYear(const records::RoundedDate& date) {
  // The day plus the lengths of the months before it; months before January add nothing.
  const std::array<int, 13>& before =
      records::daysInMonth(2, date.yearInt) == 29 ? kDaysBeforeInLeapYear : kDaysBeforeInCommonYear;
  const int month = std::clamp(static_cast<int>(date.monthInt), 1, 13);
  return static_cast<std::int16_t>(date.dayInt + before[static_cast<std::size_t>(month - 1)]);
}

namespace {

// The candidates of the stepped search, each the one before plus 0.001 rad (so not exactly
// k * 0.001), up to the first past pi, with their cosines. These fall strictly from 1 to -1
// (the last candidate lies nearer pi than the one before it), so the first candidate whose
// cosine is at most a given value can be found by bisection instead of by stepping.
struct SunsetCandidates {
  std::vector<double> angles;   // rad
  std::vector<double> cosines;
};

const SunsetCandidates& sunsetCandidates() {
  static const SunsetCandidates table = [] {
    SunsetCandidates t;
    constexpr double step = 0.001;  // rad
    double candidate = 0;           // rad
    do {
      candidate += step;
      t.angles.push_back(candidate);
      t.cosines.push_back(std::cos(candidate));
    } while (!(candidate > std::numbers::pi));
    return t;
  }();
  return table;
}

}  // namespace

// Stepped search instead of an arc cosine, so that stored days keep their values:
// where the sun rises and sets this is the arc cosine rounded up to 0.001 rad. It steps
// up from 0 by 0.001 rad and takes the first candidate whose cosine does not exceed
// cosSunsetAngle; past pi the cosine rises again, the sun does not set and the day lasts
// 24 hours. The bisection over the table gives exactly the candidate the steps reach.
double computeSunsetHourAngle(double cosSunsetAngle) {
  const SunsetCandidates& table = sunsetCandidates();
  const auto first = std::partition_point(table.cosines.begin(), table.cosines.end(),
                                          [&](double cosine) { return !(cosine <= cosSunsetAngle); });
  if (first == table.cosines.end()) return std::numbers::pi;
  return table.angles[static_cast<std::size_t>(first - table.cosines.begin())];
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

// The terms that depend only on the day of the year and the latitude.
struct SkyTerms {
  double dayAngle = 0;
  double solarDeclination = 0;
  double latitudeRadians = 0;
  double cosSunsetAngle = 0;
  double sunsetHourAngle = 0;
  double dayLength = 0;
  double eccentricityFactor = 0;
  double extraterrestrialRadiation = 0;
};

SkyTerms computeSkyTerms(std::int16_t dayOfYear, double latitudeDegrees) {
  SkyTerms sky;
  // 2 pi / 365, also in leap years.
  sky.dayAngle = (dayOfYear - 1) * 6.2831853 / 365;
  sky.solarDeclination = solarDeclinationAt(sky.dayAngle);
  sky.latitudeRadians = latitudeDegrees / degreesPerRadian;

  const double latitude = sky.latitudeRadians;     // phi, rad
  const double declination = sky.solarDeclination;  // delta, rad
  sky.cosSunsetAngle = -(std::sin(latitude) / std::cos(latitude)) *
                       (std::sin(declination) / std::cos(declination));
  sky.sunsetHourAngle = computeSunsetHourAngle(sky.cosSunsetAngle);
  const double sunsetHourAngle = sky.sunsetHourAngle;  // omega_s, rad
  // The sun turns 15 degrees an hour.
  sky.dayLength = 2 * sunsetHourAngle * degreesPerRadian / 15;  // h

  sky.eccentricityFactor = eccentricityFactorAt(sky.dayAngle);
  // 37.6 MJ/m2/day = 24 * 60 / pi times the solar constant 0.0820 MJ/m2/min.
  sky.extraterrestrialRadiation =
      37.6 * sky.eccentricityFactor *
      (sunsetHourAngle * std::sin(latitude) * std::sin(declination) +
       std::cos(latitude) * std::cos(declination) * std::sin(sunsetHourAngle));
  return sky;
}

// The table holds the days of the latitude of the last call; another latitude starts it anew.
const SkyTerms& skyTerms(std::int16_t dayOfYear, double latitudeDegrees) {
  thread_local std::uint64_t tableLatitude = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
  thread_local DayOfYearTable<SkyTerms> table;
  if (std::bit_cast<std::uint64_t>(latitudeDegrees) != tableLatitude) {
    table.clear();
    tableLatitude = std::bit_cast<std::uint64_t>(latitudeDegrees);
  }
  return table.at(dayOfYear, [latitudeDegrees](std::int16_t day) { return computeSkyTerms(day, latitudeDegrees); });
}

}  // namespace

double dayLengthHours(const records::RoundedDate& date, const records::SiteConfig& site) {
  return skyTerms(computeDayOfYear(date), site.latitude).dayLength;
}

RadiationTerms computeRadiationTerms(const records::RoundedDate& date, const records::SiteConfig& site,
                                     double sunshineHours, double meanTemp, double actualVapourPressure) {
  RadiationTerms terms;
  terms.dayOfYear = computeDayOfYear(date);
  const SkyTerms& sky = skyTerms(terms.dayOfYear, site.latitude);
  terms.dayAngle = sky.dayAngle;
  terms.solarDeclination = sky.solarDeclination;
  terms.latitudeRadians = sky.latitudeRadians;
  terms.cosSunsetAngle = sky.cosSunsetAngle;
  terms.sunsetHourAngle = sky.sunsetHourAngle;
  terms.dayLength = sky.dayLength;
  terms.eccentricityFactor = sky.eccentricityFactor;
  terms.extraterrestrialRadiation = sky.extraterrestrialRadiation;

  // Angstrom relation; the sunshine fraction is not limited to 1.
  const double sunshineFraction = sunshineHours / terms.dayLength;  // n / N
  terms.solarRadiation =
      (site.angstromA + site.angstromB * sunshineFraction) * terms.extraterrestrialRadiation;
  terms.netShortwaveRadiation = (1 - site.albedo) * terms.solarRadiation;

  // Brunt-type net longwave emission with ea in mmHg (the vapour factor is negative
  // below about 38.7 mmHg: a loss), Stefan-Boltzmann constant in MJ/m2/day/K^4.
  const double cloudFactor = 0.1 + 0.9 * sunshineFraction;
  const double vapourFactor = 0.09 * std::sqrt(actualVapourPressure) - 0.56;
  constexpr double stefanBoltzmann = 4.8989e-9;
  const double absoluteTemp = meanTemp + 273.16;  // K
  terms.netLongwaveRadiation =
      cloudFactor * vapourFactor * stefanBoltzmann * std::pow(absoluteTemp, 4);
  terms.netRadiation = terms.netShortwaveRadiation + terms.netLongwaveRadiation;
  return terms;
}

}  // namespace eto
