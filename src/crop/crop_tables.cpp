// The values of FAO-56 Tables 11, 12, 17, 19 and 22 that the presets carry.
#include "crop/crop_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace crop {

namespace {

// Where a table gives a range, the first value is taken for a coefficient (as FAO-56's own
// examples do), the middle for a height, the smaller for a root depth (the one the paper
// gives for irrigation scheduling). Kc ini is the table's value for infrequent wetting;
// Kcb ini is the table's bare-soil value.
constexpr std::array<CropPreset, 9> kCrops = {{
    // soybeans: Kc ini is the legume group's value; Table 11, central USA (May)
    {"soja", "soja", "soybeans", {0.40, 1.15, 0.50}, {0.15, 1.10, 0.30}, 0.75, 0.6, 0.50,
     StageLengths{20, 35, 60, 25}},
    // maize, field (grain), harvested wet; Table 11, Nigeria (humid, June)
    {"milho", "milho", "maize, field (grain)", {0.30, 1.20, 0.60}, {0.15, 1.15, 0.50}, 2.0, 1.0, 0.55,
     StageLengths{20, 35, 40, 30}},
    // beans, dry; Table 11, continental climates (May-June)
    {"feijão", "feijao", "beans, dry", {0.40, 1.15, 0.35}, {0.15, 1.10, 0.25}, 0.4, 0.6, 0.45,
     StageLengths{20, 30, 40, 20}},
    // spring wheat (Kcb end 0.25 within the table's 0.15-0.3); Table 11, central India (Nov)
    {"trigo", "trigo", "wheat, spring", {0.30, 1.15, 0.25}, {0.15, 1.10, 0.25}, 1.0, 1.0, 0.55,
     StageLengths{15, 25, 50, 30}},
    // cotton; Table 11, Egypt, Pakistan, California (March-May)
    {"algodão", "algodao", "cotton", {0.35, 1.15, 0.70}, {0.15, 1.10, 0.50}, 1.35, 1.0, 0.65,
     StageLengths{30, 50, 60, 55}},
    // sugar cane; Table 11, ratoon in the tropics
    {"cana", "cana", "sugar cane", {0.40, 1.25, 0.75}, {0.15, 1.20, 0.70}, 3.0, 1.2, 0.65,
     StageLengths{30, 50, 180, 60}},
    // coffee, bare ground cover: a perennial, no row of Table 11
    {"café", "cafe", "coffee, bare ground cover", {0.90, 0.95, 0.95}, {0.80, 0.90, 0.90}, 2.5, 0.9, 0.40,
     std::nullopt},
    // rice (p for a soil below saturation); Table 11, tropics (December; May)
    {"arroz", "arroz", "rice", {1.05, 1.20, 0.90}, {1.00, 1.15, 0.70}, 1.0, 0.5, 0.20,
     StageLengths{30, 30, 60, 30}},
    // grazing pasture, rotated grazing: no row of Table 11
    {"pastagem", "pastagem", "grazing pasture, rotated grazing", {0.40, 0.85, 0.85}, {0.30, 0.80, 0.80}, 0.225, 0.5,
     0.60, std::nullopt},
}};

// Table 19: the middles of theta FC, theta WP and REW for each texture.
constexpr std::array<SoilTexture, 9> kTextures = {{
    {"areia", "areia", 0.12, 0.045, 4.5},
    {"areia-franca", "areia-franca", 0.15, 0.065, 6},
    {"franco-arenoso", "franco-arenoso", 0.23, 0.11, 8},
    {"franco", "franco", 0.25, 0.12, 9},
    {"franco-siltoso", "franco-siltoso", 0.29, 0.15, 9.5},
    {"silte", "silte", 0.32, 0.17, 9.5},
    {"franco-argilo-siltoso", "franco-argilo-siltoso", 0.335, 0.205, 9.5},
    {"argilo-siltoso", "argilo-siltoso", 0.36, 0.23, 10},
    {"argila", "argila", 0.36, 0.22, 10},
}};

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lower;
}

template <typename Row, std::size_t N>
const Row* rowNamed(const std::array<Row, N>& rows, std::string_view name) {
  const std::string wanted = lowerAscii(name);
  for (const Row& row : rows)
    if (wanted == row.name || wanted == row.asciiName) return &row;
  return nullptr;
}

}  // namespace

const std::array<CropPreset, 9>& cropPresets() { return kCrops; }

const CropPreset* cropNamed(std::string_view name) { return rowNamed(kCrops, name); }

const std::array<SoilTexture, 9>& soilTextures() { return kTextures; }

const SoilTexture* textureNamed(std::string_view name) { return rowNamed(kTextures, name); }

const SoilTexture& nearestTexture(double fieldCapacity, double wiltingPoint) {
  const SoilTexture* nearest = &kTextures.front();
  double best = INFINITY;
  for (const SoilTexture& texture : kTextures) {
    const double distance =
        std::hypot(texture.fieldCapacity - fieldCapacity, texture.wiltingPoint - wiltingPoint);
    if (distance < best) {
      best = distance;
      nearest = &texture;
    }
  }
  return *nearest;
}

}  // namespace crop
