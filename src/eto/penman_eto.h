// Penman ETo in the form of FAO Irrigation and Drainage Paper 24 (Doorenbos and
// Pruitt, 1977): W Rn + (1 - W) f(u) (es - ea), times the site's correction C.
#pragma once

#include <array>

#include "records/site_config.h"
#include "eto/humidity.h"

namespace eto {

// W at 2 degC and its rise per degC, by altitude band (FAO-24).
struct WeightingFactorBand {
  double upperAltitude;  // m, inclusive
  double base;           // W at 2 degC
  double slope;          // per degC
};

// Sites above the last limit use the last row.
inline constexpr std::array<WeightingFactorBand, 6> weightingFactorBands{{
    {250, 0.43, 0.42 / 38},
    {750, 0.44, 0.42 / 38},
    {1500, 0.46, 0.41 / 38},
    {2500, 0.49, 0.39 / 38},
    {3500, 0.52, 0.37 / 38},
    {4500, 0.54, 0.36 / 38},
}};

// f(u) in mm/day/mbar from the wind run (km/day).
double computeWindFunction(double wind);

// W for altitude (m) and mean temperature (degC); the line is extended beyond 2-40 degC.
double computeWeightingFactor(double altitude, double meanTemp);

// The Penman estimate with the two factors it is built from.
struct PenmanEstimate {
  double windFunction = 0;     // f(u), mm/day/mbar
  double weightingFactor = 0;  // W
  double etoPenman = 0;        // mm/day
};

// From the site's altitude (m) and correction C, the wind run (km/day), the mean temperature
// (degC), the day's vapour pressures and its net radiation (MJ/m2/day).
PenmanEstimate computePenmanEto(const records::SiteConfig& site, double wind, double meanTemp,
                                const Humidity& humidity, double netRadiation);

}  // namespace eto
