// FAO-56 Penman-Monteith reference evapotranspiration (Allen et al., FAO Irrigation and
// Drainage Paper 56, 1998), daily step, from one stored day and the site. It is computed on
// demand beside the five stored estimates and never stored.
#pragma once

#include <optional>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/site_config.h"
#include "eto/day_of_year_table.h"

namespace eto {

// The height (m) at which FAO-56 takes the wind; a stored wind run is taken at it by default.
inline constexpr double kFao56WindHeight = 2;

// kRs of FAO-56 eq. 50, the radiation of a day without sunshine hours from its temperature
// range: 0.16 for an interior site, where land masses rule the air, 0.19 for a coastal one.
inline constexpr double kInteriorKrs = 0.16;
inline constexpr double kCoastalKrs = 0.19;

// The wind speed FAO-56 takes for a day whose wind is missing (m/s at 2 m, ch. 3).
inline constexpr double kMissingWindSpeed = 2;

// The inputs of a day that FAO-56 (ch. 3, "Estimating missing climatic data") estimated
// because the reading was missing: a choice of bits.
using Fao56Estimates = unsigned;
inline constexpr Fao56Estimates kEstimatedRadiation = 1;  // Rs from the temperature range, eq. 50
inline constexpr Fao56Estimates kEstimatedVapour = 2;     // ea from the minimum, Tdew = Tmin, eq. 48
inline constexpr Fao56Estimates kEstimatedWind = 4;       // u2 = 2 m/s

// Every quantity of the chain, in the order it is computed; units in the comments.
struct Fao56Terms {
  double atmosphericPressure = 0;        // P, kPa
  double psychrometricConstant = 0;      // gamma, kPa/degC
  double meanTemp = 0;                   // T, degC
  double saturationVapourPressure = 0;   // es, kPa
  double saturationSlope = 0;            // Delta, kPa/degC
  double actualVapourPressure = 0;       // ea, kPa
  int dayOfYear = 0;                     // J
  double inverseRelativeDistance = 0;    // dr, plain number
  double solarDeclination = 0;           // delta, rad
  double sunsetHourAngle = 0;            // omega_s, rad
  double extraterrestrialRadiation = 0;  // Ra, MJ/m2/day
  double daylightHours = 0;              // N, h
  double solarRadiation = 0;             // Rs, MJ/m2/day
  double clearSkyRadiation = 0;          // Rso, MJ/m2/day
  double netShortwaveRadiation = 0;      // Rns, MJ/m2/day
  double netLongwaveRadiation = 0;       // Rnl, MJ/m2/day (a loss, positive)
  double netRadiation = 0;               // Rn, MJ/m2/day
  double windSpeed2m = 0;                // u2, m/s
  std::optional<double> eto;             // mm/day; none where Tmax or Tmin is missing, ea <= 0 or Rso <= 0
  Fao56Estimates estimated = 0;          // the inputs estimated for a missing reading
};

// The ETo of a stored day and the inputs estimated for it.
struct Fao56Day {
  std::optional<double> eto;  // mm/day
  Fao56Estimates estimated = 0;
};

// The chain for one site: what depends only on the site is computed once, what depends only
// on J once per day of the year, so a century of days computes 366 days of sines and cosines.
// Gives the very values of computeFao56Terms. Keeps its day table as it goes: one thread only.
class Fao56Site {
 public:
  // windHeight (m) and krs as for computeFao56Terms.
  explicit Fao56Site(const records::SiteConfig& site, double windHeight = kFao56WindHeight,
                     double krs = kInteriorKrs);

  Fao56Terms terms(const records::DailyRecord& day, const records::RoundedDate& date) const;
  // As fao56EtoOfStoredDay.
  std::optional<double> etoOfStoredDay(const records::DailyRecord& day) const;
  // The same with the inputs that were estimated.
  Fao56Day dayOfStoredDay(const records::DailyRecord& day) const;

  // The terms of a day of the year at the site's latitude.
  struct Sky {
    double inverseRelativeDistance = 0;    // dr
    double solarDeclination = 0;           // delta, rad
    double sunsetHourAngle = 0;            // omega_s, rad
    double extraterrestrialRadiation = 0;  // Ra, MJ/m2/day
    double daylightHours = 0;              // N, h
  };

 private:
  double angstromA_;
  double angstromB_;
  double windHeight_;
  double krs_;
  double atmosphericPressure_;    // P, kPa
  double psychrometricConstant_;  // gamma, kPa/degC
  double latitude_;               // phi, rad
  double clearSkyFactor_;         // Rso / Ra
  mutable DayOfYearTable<Sky> sky_;
};

// Reads the maximum and minimum, dry and wet bulb (degC), sunshine (h) and stored wind run
// (km/day) of day; the latitude (degrees), altitude (m) and Angstrom a and b of site; J of
// date by the program's calendar. windHeight (m) is the anemometer's height: the wind is
// brought to 2 m by FAO-56 eq. 47, except at 2 m itself, where it is used as it is.
// Terms past a value that stops the chain are left at 0. A missing reading (a NaN) is
// estimated as FAO-56 ch. 3 says: no sunshine gives Rs = krs sqrt(Tmax - Tmin) Ra (eq. 50), no
// dry or wet bulb gives ea = e0(Tmin) (eq. 48, the dew point taken as the minimum), no wind
// gives u2 = 2 m/s; a missing maximum or minimum gives no ETo. Rs/Rso in the net longwave
// radiation (eq. 39) is held to 0.3-1.0, as ASCE-EWRI (2005) does, so that a dark day's cloud
// factor never turns negative.
Fao56Terms computeFao56Terms(const records::DailyRecord& day, const records::RoundedDate& date,
                             const records::SiteConfig& site, double windHeight = kFao56WindHeight,
                             double krs = kInteriorKrs);

// The ETo of a stored day (mm/day): its date rounded as the dialogs round it; none where the
// date does not round to whole numbers or the chain has no value.
std::optional<double> fao56EtoOfStoredDay(const records::DailyRecord& day, const records::SiteConfig& site,
                                          double windHeight = kFao56WindHeight, double krs = kInteriorKrs);

// Saturation vapour pressure (kPa) at a temperature (degC), FAO-56 eq. 11.
double saturationVapourPressureKpa(double temperature);

// The wind speed at 2 m (m/s) of a speed measured at windHeight (m), FAO-56 eq. 47.
double windSpeedAt2m(double windSpeed, double windHeight);

}  // namespace eto
