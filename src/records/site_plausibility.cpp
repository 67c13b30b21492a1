// The ranges of the ten site parameters.
#include "records/site_plausibility.h"

#include <array>
#include <limits>

namespace records {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::max();

constexpr std::array<SiteRange, kSiteConfigFields> kRanges = {{
    {1, 10000, false},      // panFetch, m
    {0, 1, false},          // albedo
    {-90, 90, false},       // latitude, degrees
    {-500, 9000, false},    // altitude, m
    {-180, 180, false},     // longitude, degrees
    {0, 1, false},          // angstromA
    {0, 1, true},           // angstromB
    {0, kUnbounded, true},  // soilWaterCapacity, mm
    {0, kUnbounded, true},  // penmanC
    {0, kUnbounded, true},  // radiationC
}};

bool within(double value, const SiteRange& range) {
  const bool aboveLow = range.lowOpen ? value > range.low : value >= range.low;
  return aboveLow && value <= range.high;  // false for NaN
}

}  // namespace

const SiteRange& siteRange(std::size_t field) { return kRanges.at(field); }

std::optional<std::size_t> firstImplausibleSiteValue(const SiteConfig& config) {
  SiteConfig copy = config;
  const auto values = fields(copy);
  for (std::size_t i = 0; i < kSiteConfigFields; ++i)
    if (!within(*values[i], kRanges[i])) return i;
  return std::nullopt;
}

}  // namespace records
