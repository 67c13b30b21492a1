// What the user chose for a season (a crop preset, values given one by one) turned into
// the settings of the balance: every value given wins over the preset's, and a value
// neither gives is a gap the command line names.
#pragma once

#include <optional>
#include <utility>

#include "crop/crop_tables.h"
#include "crop/season.h"

namespace crop {

struct SeasonChoice {
  const CropPreset* preset = nullptr;            // --crop
  bool single = false;                           // --single: Kc of Table 12 for the preset
  std::optional<StageCoefficients> kc;           // --kc: single crop coefficient
  std::optional<StageCoefficients> kcb;          // --kcb: dual
  std::optional<StageLengths> stages;            // --stages
  std::optional<double> maxHeightM;              // --height
  std::optional<double> depletionFraction;       // --p
  std::optional<std::pair<double, double>> rootDepthsM;  // --zr initial,max
  const SoilTexture* texture = nullptr;          // --soil
  std::optional<double> fieldCapacity;           // --fc
  std::optional<double> wiltingPoint;            // --wp
  std::optional<double> readilyEvaporable;       // --rew, mm
  std::optional<double> surfaceDepthM;           // --ze
  IrrigationMode irrigation = IrrigationMode::none;
  std::optional<double> allowedDepletion;        // --mad
  double efficiencyPercent = 100;                // --efficiency
};

// A value the season cannot go without, which neither the preset nor an option gave.
enum class ChoiceGap {
  none,
  coefficients,       // no --crop, --kc or --kcb
  stages,             // no --stages, and the crop has no row of Table 11
  height,             // dual without --crop: no --height
  depletionFraction,  // no --p
  rootDepth,          // no --zr
  soil,               // neither --soil nor both --fc and --wp
  wiltingNotBelowCapacity,
  evaporableNotBelowTotal,  // REW not below TEW: the surface layer would never dry
};

// The root depth at planting when only the crop's maximum is known (FAO-56 ch. 8: 0.15-0.20 m).
inline constexpr double kInitialRootDepthM = 0.20;

struct ResolvedSeason {
  SeasonSettings settings;
  ChoiceGap gap = ChoiceGap::none;
  // The texture whose REW was taken for a soil given by --fc and --wp alone (the nearest
  // of Table 19); none when --soil or --rew gave it.
  const SoilTexture* evaporableFrom = nullptr;
};

ResolvedSeason resolveSeason(const SeasonChoice& choice);

}  // namespace crop
