// Astronomical and radiation terms of one day at the site: day of year, solar
// declination, sunset hour angle, day length, extraterrestrial, solar and net radiation.
#pragma once

#include <cstdint>

#include "records/date.h"
#include "records/site_config.h"

namespace eto {

// J = day + lengths of the months before it, in 16-bit arithmetic; every year
// divisible by 4 is a leap year. A day of 0 or below gives J below 1, used as it is.
std::int16_t computeDayOfYear(const records::RoundedDate& date);

// The smallest multiple of 0.001 rad, found by stepping up from 0, whose cosine does
// not exceed cosSunsetAngle; pi (a 24-hour day) where the sun does not set.
double computeSunsetHourAngle(double cosSunsetAngle);

// The day length (h) of the date at the site (its latitude), as the radiation terms use it.
double dayLengthHours(const records::RoundedDate& date, const records::SiteConfig& site);

// Every term of the radiation step, in the order it is computed.
struct RadiationTerms {
  std::int16_t dayOfYear = 0;            // J, normally 1-366
  double dayAngle = 0;                   // rad
  double solarDeclination = 0;           // rad
  double latitudeRadians = 0;            // rad
  double cosSunsetAngle = 0;             // plain number
  double sunsetHourAngle = 0;            // rad
  double dayLength = 0;                  // h
  double eccentricityFactor = 0;         // inverse square of the relative Earth-Sun distance
  double extraterrestrialRadiation = 0;  // Ra, MJ/m2/day
  double solarRadiation = 0;             // Rs, MJ/m2/day
  double netShortwaveRadiation = 0;      // Rns, MJ/m2/day
  double netLongwaveRadiation = 0;       // Rnl, MJ/m2/day (negative: a loss)
  double netRadiation = 0;               // Rn, MJ/m2/day
};

// From the site's latitude (degrees), albedo and Angstrom coefficients, the sunshine (h),
// the mean temperature (degC) and the actual vapour pressure (mmHg, must be positive).
RadiationTerms computeRadiationTerms(const records::RoundedDate& date, const records::SiteConfig& site,
                                     double sunshineHours, double meanTemp, double actualVapourPressure);

}  // namespace eto
