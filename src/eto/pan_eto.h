// Class A pan coefficient and pan ETo (Doorenbos and Pruitt, FAO Irrigation and
// Drainage Paper 24, 1977, Table 5, case A: pan in a short green cropped area).
#pragma once

#include <array>

namespace eto {

// Kp by fetch class (1, 10, 100, 1000 m), then wind class (light, moderate, strong,
// very strong), then relative humidity class (low, medium, high).
inline constexpr std::array<std::array<std::array<double, 3>, 4>, 4> panCoefficientTable{{
    // fetch 1 m
    {{{0.55, 0.65, 0.75}, {0.50, 0.60, 0.65}, {0.45, 0.50, 0.60}, {0.40, 0.45, 0.50}}},
    // fetch 10 m
    {{{0.65, 0.75, 0.85}, {0.60, 0.70, 0.75}, {0.55, 0.60, 0.65}, {0.45, 0.55, 0.60}}},
    // fetch 100 m
    {{{0.70, 0.80, 0.85}, {0.65, 0.75, 0.80}, {0.60, 0.65, 0.70}, {0.50, 0.60, 0.65}}},
    // fetch 1000 m
    {{{0.75, 0.85, 0.85}, {0.70, 0.80, 0.80}, {0.65, 0.70, 0.75}, {0.55, 0.60, 0.65}}},
}};

// 1 low (below 40 %), 2 medium (40 to below 70 %), 3 high (70 % and above).
int humidityClass(double relativeHumidity);
// 1 light (below 175 km/day), 2 moderate (to below 425), 3 strong (to below 700), 4 very strong.
int windClass(double wind);
// The fetch setting (m) to the nearest class of the table: 1, 10, 100 or 1000.
int fetchClass(double panFetch);

struct PanEstimate {
  double panCoefficient = 0;  // Kp
  double etoPan = 0;          // mm/day
};

// relativeHumidity %, wind km/day, panFetch m, panEvaporation mm.
PanEstimate computePanEto(double relativeHumidity, double wind, double panFetch,
                          double panEvaporation);

}  // namespace eto
