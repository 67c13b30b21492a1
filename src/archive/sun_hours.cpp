// The extraterrestrial radiation of one hour (FAO-56, Allen et al. 1998, eqs. 21-33).
#include "archive/sun_hours.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "archive/row_shape.h"

namespace archive {

double extraterrestrialOfHourKj(const CalendarDay& date, double utcStart, double latitude, double longitude) {
  constexpr double pi = std::numbers::pi;
  constexpr double solarConstant = 0.0820;  // MJ/m2/min
  const CalendarDay newYear{date.year, 1, 1};
  const double j = static_cast<double>(dayNumber(date) - dayNumber(newYear) + 1);
  const double dr = 1 + 0.033 * std::cos(2 * pi / 365 * j);                                             // eq. 23
  const double declination = 0.409 * std::sin(2 * pi / 365 * j - 1.39);                                 // eq. 24
  const double b = 2 * pi * (j - 81) / 364;                                                             // eq. 33
  const double equationOfTime = 0.1645 * std::sin(2 * b) - 0.1255 * std::cos(b) - 0.025 * std::sin(b);  // eq. 32, h
  const double phi = latitude * pi / 180;
  const double cosSunset = std::clamp(-std::tan(phi) * std::tan(declination), -1.0, 1.0);
  const double sunset = std::acos(cosSunset);  // eq. 25
  // The hour angle of the hour's middle (eq. 31): the solar time is UTC plus the longitude's hours.
  const double solarTime = utcStart + 0.5 + longitude / 15 + equationOfTime;
  double middle = pi / 12 * (solarTime - 12);
  middle = std::remainder(middle, 2 * pi);                             // within -pi and pi
  const double start = std::clamp(middle - pi / 24, -sunset, sunset);  // eq. 29
  const double end = std::clamp(middle + pi / 24, -sunset, sunset);    // eq. 30
  if (end <= start) return 0;
  const double megajoules = 12 * 60 / pi * solarConstant * dr *
                            ((end - start) * std::sin(phi) * std::sin(declination) +
                             std::cos(phi) * std::cos(declination) * (std::sin(end) - std::sin(start)));  // eq. 28
  return std::max(0.0, megajoules * 1000);
}

bool isLowSunHour(const CalendarDay& date, int utcHour, double latitude, double longitude) {
  const double endingAtLabel = extraterrestrialOfHourKj(date, utcHour - 1, latitude, longitude);
  const double startingAtLabel = extraterrestrialOfHourKj(date, utcHour, latitude, longitude);
  return std::min(endingAtLabel, startingAtLabel) <= kLowSunKj;
}

}  // namespace archive
