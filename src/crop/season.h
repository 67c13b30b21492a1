// One crop season day by day: the crop coefficients of FAO-56 chapters 6 and 7 and the
// root-zone balance of chapter 8, with irrigation by rule or by date. A pure computation
// over the days' weather; reading the station file is season_weather.h's.
#pragma once

#include <optional>
#include <vector>

#include "crop/crop_coefficients.h"
#include "crop/crop_tables.h"

namespace crop {

// Single crop coefficient Kc (chapter 6) or basal coefficient and soil evaporation Kcb + Ke
// (chapter 7).
enum class CoefficientMode { single, dual };

enum class IrrigationMode {
  none,       // rainfed
  automatic,  // back to field capacity once the depletion passes RAW (or MAD x TAW)
  scheduled,  // the dates and depths given
};

struct SoilWater {
  double fieldCapacity = 0;      // theta FC, m3/m3
  double wiltingPoint = 0;       // theta WP, m3/m3
  double readilyEvaporable = 0;  // REW, mm
  double surfaceDepthM = 0.10;   // Ze, m: the layer that dries by evaporation
};

// An irrigation of the schedule: the day since planting and the gross depth applied.
struct ScheduledIrrigation {
  int day = 0;
  double grossMm = 0;
};

struct SeasonSettings {
  CoefficientMode mode = CoefficientMode::dual;
  StageCoefficients coefficients;  // Kc or Kcb ini, mid, end as the tables give them
  StageLengths stages;
  double initialHeightM = 0.05;
  double maxHeightM = 1;
  double initialRootDepthM = 0.2;
  double maxRootDepthM = 1;
  double depletionFraction = 0.5;  // p of Table 22, for ETc = 5 mm/day
  SoilWater soil;
  IrrigationMode irrigation = IrrigationMode::none;
  std::optional<double> allowedDepletion;  // MAD, fraction of TAW; none: RAW
  double efficiencyPercent = 100;          // the part of the gross depth that enters the soil
  std::vector<ScheduledIrrigation> schedule;
};

// The weather of one day of the season. A value the record does not give is none.
struct WeatherDay {
  bool stored = false;                 // the station file holds the day
  std::optional<double> eto;           // mm/day
  std::optional<double> rain;          // mm
  std::optional<double> minHumidity;   // RHmin, %
  std::optional<double> wind2m;        // u2, m/s
};

// Every value of one day, as the equations give them.
struct SeasonDay {
  int day = 0;  // since planting
  Stage stage = Stage::initial;
  double cropCoefficient = 0;            // Kc (single) or Kcb + Ke (dual)
  std::optional<double> basal;           // Kcb (dual)
  std::optional<double> evaporation;     // Ke (dual)
  std::optional<double> maxCoefficient;  // Kc max, eq. 72 (dual)
  std::optional<double> coveredFraction;      // fc, eq. 76 (dual)
  std::optional<double> exposedWetted;        // few, eq. 75 (dual)
  std::optional<double> reduction;            // Kr, eq. 74 (dual)
  double heightM = 0;
  double rootDepthM = 0;
  double eto = 0;
  double etc = 0;           // Kc ETo, mm
  double depletionFraction = 0;  // p of the day
  double totalAvailable = 0;     // TAW, mm
  double readilyAvailable = 0;   // RAW, mm
  double stress = 1;             // Ks
  double etcAdjusted = 0;        // mm
  double rain = 0;
  double irrigationGross = 0;
  double irrigationNet = 0;
  double percolation = 0;   // DP below the roots, mm
  double rootDepletion = 0; // Dr at the end of the day, mm
  std::optional<double> surfaceDepletion;  // De at the end of the day, mm (dual)
  std::optional<double> minHumidity;
  std::optional<double> wind2m;
};

// Why the days end before the harvest.
enum class SeasonEnd {
  harvest,         // every day to the end of the late season
  dayNotStored,    // the station file has no such day
  missingEto,
  missingRain,
  missingClimate,  // no RHmin or u2, which Kc max needs every day (dual)
};

struct SeasonTotals {
  double etc = 0;
  double etcAdjusted = 0;
  double rain = 0;
  double irrigationGross = 0;
  double irrigationNet = 0;
  int irrigations = 0;
  double percolation = 0;
  int stressDays = 0;  // days with Ks below 1
};

struct Season {
  StageCoefficients adjusted;  // the curve after eqs. 62/65 or 70
  int midClimateDays = 0;      // the days the mid-season adjustment averaged (0: none made)
  int lateClimateDays = 0;
  double totalEvaporable = 0;  // TEW, mm (dual)
  std::vector<SeasonDay> days;
  SeasonEnd end = SeasonEnd::harvest;
  int endDay = 0;  // the day since planting the balance stopped at (end != harvest)
  SeasonTotals totals;
};

// The season over weather[i], the day i since planting, for the days the stages span; the
// balance stops at the first day that lacks what it needs. The root zone starts at field
// capacity, the surface layer dry.
Season runSeason(const SeasonSettings& settings, const std::vector<WeatherDay>& weather);

}  // namespace crop
