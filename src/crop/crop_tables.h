// The crops and soils a season can be named by: the values of FAO Irrigation and Drainage
// Paper 56 (Allen et al., 1998) for the crops of Brazilian stations and the soil textures.
// Each value names its table in the comment beside it; the manual cites them the same way.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace crop {

// Three coefficients of a crop curve: initial, mid-season and end of the late season.
struct StageCoefficients {
  double initial = 0;
  double mid = 0;
  double end = 0;
};

// The four stage lengths, days: initial, development, mid-season and late season.
struct StageLengths {
  int initial = 0;
  int development = 0;
  int mid = 0;
  int late = 0;
  int total() const { return initial + development + mid + late; }
};

struct CropPreset {
  std::string_view name;                // the --crop word, UTF-8: "feijão"
  std::string_view asciiName;           // the same without accents: "feijao"
  std::string_view faoRow;              // the row of the FAO-56 tables it takes
  StageCoefficients kc;                 // Table 12, single crop coefficients
  StageCoefficients kcb;                // Table 17, basal crop coefficients
  double maxHeight = 0;                 // Table 12, m (the middle of a range)
  double maxRootDepth = 0;              // Table 22, m (the smaller value of its range)
  double depletionFraction = 0;         // Table 22, p for ETc = 5 mm/day
  std::optional<StageLengths> stages;   // Table 11; none for a perennial the table has no row for
};

// The crops --crop names, in the order of the manual.
const std::array<CropPreset, 9>& cropPresets();

// The preset a --crop word names (with or without its accents, any letter case), or none.
const CropPreset* cropNamed(std::string_view name);

struct SoilTexture {
  std::string_view name;       // the --soil word, UTF-8: "franco-arenoso"
  std::string_view asciiName;  // the same without accents
  double fieldCapacity = 0;    // theta FC, m3/m3: the middle of its Table 19 range
  double wiltingPoint = 0;     // theta WP, m3/m3: the middle of its Table 19 range
  double readilyEvaporable = 0;  // REW, mm: the middle of its Table 19 range
};

// The nine textures of FAO-56 Table 19, sand to clay.
const std::array<SoilTexture, 9>& soilTextures();

// The texture a --soil word names, or none.
const SoilTexture* textureNamed(std::string_view name);

// The texture whose Table 19 middles lie nearest to the water contents given (the REW of a
// soil known by its field capacity and wilting point alone).
const SoilTexture& nearestTexture(double fieldCapacity, double wiltingPoint);

}  // namespace crop
