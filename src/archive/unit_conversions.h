// The archive's readings brought to the ones an operator types: the wet bulb from the dew point
// or the humidity, the sunshine from the global radiation, the wind at 2 m as a typed run.
#pragma once

#include "records/date.h"
#include "records/site_config.h"

namespace archive {

// The wet bulb (degC) that the station's psychrometer formula gives for a vapour pressure
// (mmHg) at a dry bulb (degC): es(Tw) - 0.584 (T - Tw) = ea, solved for Tw. The formula grows
// with Tw, so the root is found by bisection between -60 degC and the dry bulb; ea above
// es(T) gives the dry bulb itself (saturated air). NaN for NaN inputs.
double wetBulbForVapourPressure(double dryBulb, double vapourPressure);

// The wet bulb of a dew point: the vapour pressure is es(Td).
double wetBulbFromDewPoint(double dryBulb, double dewPoint);

// The wet bulb of a relative humidity (%): the vapour pressure is RH / 100 x es(T).
double wetBulbFromHumidity(double dryBulb, double relativeHumidity);

// kJ/m2 to MJ/m2; a negative value (the pyranometer's night offset) counts as 0.
double megajoulesFromKilojoules(double kilojoules);

// The sunshine hours n that the Angstrom relation Rs = (a + b n / N) Ra of the daily
// computation turns back into the measured global radiation Rs (MJ/m2/day): n = (Rs / Ra - a)
// / b x N, with Ra and N of the date at the site as the computation takes them, kept within 0
// and N.
double sunshineFromRadiation(double globalRadiation, const records::RoundedDate& date, const records::SiteConfig& site);

// The anemometer height of the archive's stations, m.
inline constexpr double kArchiveWindHeight = 10;

// A mean wind speed (m/s) measured at `height` m as the wind an operator types: brought to 2 m
// by FAO-56 eq. 47, as a day's run in km/day (x 86.4), divided by the 1.15 the program
// multiplies a typed wind by, so that the stored wind is the run at 2 m.
double typedWindFromSpeed(double speed, double height = kArchiveWindHeight);

}  // namespace archive
