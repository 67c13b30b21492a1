// One day of a station file: the date, eight observations and eight derived values.
// The order of the fields on a line, their names and units: records/record_fields.h.
#pragma once

#include <limits>

namespace records {

// A value that was not observed, or a derived value whose formula reads one: a quiet NaN,
// which the formulas carry. A station file writes it as "NA"; nothing writes the NaN itself.
inline constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
// True for kMissing (and any other NaN: no NaN is a value of a day).
constexpr bool isMissing(double value) { return value != value; }

struct DailyRecord {
  double day = 0;
  double month = 0;
  double year = 0;
  double dryBulbTemp = 0;      // Temp. Bulbo Seco, degC
  double wetBulbTemp = 0;      // Temp. Bulbo Umido, degC
  double maxTemp = 0;          // degC
  double minTemp = 0;          // degC
  double sunshineHours = 0;    // h
  double precipitation = 0;    // mm
  double panEvaporation = 0;   // Class A pan, mm
  double wind = 0;             // km/day: the typed value x 1.15
  double meanTemp = 0;         // degC
  double relativeHumidity = 0; // %
  double panCoefficient = 0;   // Kp
  double etoPan = 0;           // mm/day
  double etoPenman = 0;        // mm/day
  double etoRadiation = 0;     // mm/day
  double etoLinacre = 0;       // mm/day
  double etoHargreaves = 0;    // mm/day
};

// The wind as stored: the typed value x 1.15 (the dialogs and the import both store this).
// A missing wind stays missing.
inline constexpr double kWindScale = 1.15;
inline double scaledWind(double windEntered) { return windEntered * kWindScale; }
// The wind as typed for a stored one (before its rounding to the stored form is undone).
inline double typedWind(double storedWind) { return storedWind / kWindScale; }

}  // namespace records
