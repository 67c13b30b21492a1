// One day of a station file: the date, eight observations and eight derived values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace records {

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

inline constexpr std::size_t kDailyRecordFields = 19;

// The wind as stored: the typed value x 1.15 (the dialogs and the import both store this).
inline constexpr double kWindScale = 1.15;
inline double scaledWind(double windEntered) { return windEntered * kWindScale; }

// The nineteen fields in file order, for readers and writers of station lines.
inline std::array<double*, kDailyRecordFields> fields(DailyRecord& r) {
  return {&r.day, &r.month, &r.year, &r.dryBulbTemp, &r.wetBulbTemp, &r.maxTemp, &r.minTemp,
          &r.sunshineHours, &r.precipitation, &r.panEvaporation, &r.wind, &r.meanTemp,
          &r.relativeHumidity, &r.panCoefficient, &r.etoPan, &r.etoPenman, &r.etoRadiation,
          &r.etoLinacre, &r.etoHargreaves};
}
// A choice among the nineteen fields, bit i for the i-th in file order: the values a reader
// needs.
using RecordFields = std::uint32_t;
inline constexpr RecordFields kAllRecordFields = (RecordFields{1} << kDailyRecordFields) - 1;

// The bit of one field: fieldBit(&DailyRecord::precipitation).
constexpr RecordFields fieldBit(double DailyRecord::*field) {
  constexpr double DailyRecord::*inFileOrder[] = {
      &DailyRecord::day, &DailyRecord::month, &DailyRecord::year, &DailyRecord::dryBulbTemp,
      &DailyRecord::wetBulbTemp, &DailyRecord::maxTemp, &DailyRecord::minTemp,
      &DailyRecord::sunshineHours, &DailyRecord::precipitation, &DailyRecord::panEvaporation,
      &DailyRecord::wind, &DailyRecord::meanTemp, &DailyRecord::relativeHumidity,
      &DailyRecord::panCoefficient, &DailyRecord::etoPan, &DailyRecord::etoPenman,
      &DailyRecord::etoRadiation, &DailyRecord::etoLinacre, &DailyRecord::etoHargreaves};
  for (std::size_t i = 0; i < kDailyRecordFields; ++i)
    if (inFileOrder[i] == field) return RecordFields{1} << i;
  return 0;
}
inline constexpr RecordFields kDateFields =
    fieldBit(&DailyRecord::day) | fieldBit(&DailyRecord::month) | fieldBit(&DailyRecord::year);

inline std::array<double, kDailyRecordFields> values(const DailyRecord& r) {
  return {r.day, r.month, r.year, r.dryBulbTemp, r.wetBulbTemp, r.maxTemp, r.minTemp,
          r.sunshineHours, r.precipitation, r.panEvaporation, r.wind, r.meanTemp,
          r.relativeHumidity, r.panCoefficient, r.etoPan, r.etoPenman, r.etoRadiation,
          r.etoLinacre, r.etoHargreaves};
}

}  // namespace records
