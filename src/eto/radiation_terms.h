// Astronomical and radiation terms of one day at the site: day of year, solar
// declination, sunset hour angle, day length, extraterrestrial, solar and net radiation.
#pragma once

#include <cstdint>

#include "records/rounded_date.h"
#include "records/site_config.h"
#include "eto/daily_terms.h"

namespace eto {

// J = day + lengths of the months before it, in 16-bit arithmetic; every year
// divisible by 4 is a leap year. A day of 0 or below gives J below 1, used as it is.
std::int16_t computeDayOfYear(const records::RoundedDate& date);

// The smallest multiple of 0.001 rad, found by stepping up from 0, whose cosine does
// not exceed cosSunsetAngle; pi (a 24-hour day) where the sun does not set.
double computeSunsetHourAngle(double cosSunsetAngle);

// Reads site.latitude (degrees); writes dayOfYear, dayAngle, solarDeclination,
// latitudeRadians, cosSunsetAngle, sunsetHourAngle and dayLength of terms.
void computeDayLength(const records::RoundedDate& date, const records::SiteConfig& site, DailyTerms& terms);

// The day length (h) of the date at the site, as the radiation terms use it.
double dayLengthHours(const records::RoundedDate& date, const records::SiteConfig& site);

// Reads site.latitude (degrees), albedo and the Angstrom coefficients, sunshineHours (h),
// meanTemp (degC) and terms.actualVapourPressure (mmHg, must be positive); writes the
// astronomical and radiation fields of terms, radiation in MJ/m2/day.
void computeRadiationTerms(const records::RoundedDate& date, const records::SiteConfig& site,
                           double sunshineHours, double meanTemp, DailyTerms& terms);

}  // namespace eto
