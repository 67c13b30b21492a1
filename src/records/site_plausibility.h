// The plausibility of the ten site parameters: what a configuration should never say.
#pragma once

#include <cstddef>
#include <optional>

#include "records/site_config.h"

namespace records {

// The range a parameter must keep; a bound that is open excludes its own value.
struct SiteRange {
  double low = 0;
  double high = 0;
  bool lowOpen = false;
};

// The range of each parameter, in file order: fetch 1 to 10000 m, albedo 0 to 1, latitude -90
// to 90, altitude -500 to 9000 m, longitude -180 to 180, Angstrom a 0 to 1, b above 0 to 1 (the
// sunshine of a radiation is found through it), CAD, Penman C and radiation C above 0.
const SiteRange& siteRange(std::size_t field);

// The first parameter, in file order, outside its range (NaN included); nothing when all keep
// to theirs.
std::optional<std::size_t> firstImplausibleSiteValue(const SiteConfig& config);

}  // namespace records
