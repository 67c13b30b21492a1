// The working quantities passed between the steps of one daily computation.
#pragma once

#include <cstdint>

namespace eto {

// Lives for one run of computeDailyEstimates; every field is written before it is read.
struct DailyTerms {
  double actualVapourPressure = 0;      // ea, mmHg
  double saturationVapourPressure = 0;  // es at the dry-bulb temperature, mmHg

  std::int16_t dayOfYear = 0;           // J, normally 1-366
  double dayAngle = 0;                  // rad
  double solarDeclination = 0;          // rad
  double latitudeRadians = 0;           // rad
  double cosSunsetAngle = 0;            // plain number
  double sunsetHourAngle = 0;           // rad
  double dayLength = 0;                 // h
  double eccentricityFactor = 0;        // inverse square of the relative Earth-Sun distance
  double extraterrestrialRadiation = 0; // Ra, MJ/m2/day
  double solarRadiation = 0;            // Rs, MJ/m2/day
  double netShortwaveRadiation = 0;     // Rns, MJ/m2/day
  double netLongwaveRadiation = 0;      // Rnl, MJ/m2/day (negative: a loss)
  double netRadiation = 0;              // Rn, MJ/m2/day

  double windFunction = 0;              // mm/day/mbar
  double weightingFactor = 0;           // W
};

}  // namespace eto
