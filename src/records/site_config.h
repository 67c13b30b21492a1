// The ten site parameters of Config.agm, in file and screen order.
#pragma once

#include <array>
#include <cstddef>

namespace records {

struct SiteConfig {
  double panFetch = 0;           // m: fetch class of the Class A pan (1, 10, 100, 1000)
  double albedo = 0;             // fraction
  double latitude = 0;           // degrees, north positive
  double altitude = 0;           // m
  double longitude = 0;          // degrees; stored and shown only
  double angstromA = 0;          // fraction
  double angstromB = 0;          // fraction
  double soilWaterCapacity = 0;  // CAD, unit of precipitation; stored and shown only
  double penmanC = 0;            // Penman correction factor
  double radiationC = 0;         // solar radiation method correction factor
};

inline constexpr std::size_t kSiteConfigFields = 10;

inline std::array<double*, kSiteConfigFields> fields(SiteConfig& c) {
  return {&c.panFetch, &c.albedo, &c.latitude, &c.altitude, &c.longitude,
          &c.angstromA, &c.angstromB, &c.soilWaterCapacity, &c.penmanC, &c.radiationC};
}

}  // namespace records
