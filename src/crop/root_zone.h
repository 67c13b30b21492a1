// The root-zone water balance of FAO-56 (Allen et al., 1998) chapter 8 and the daily balance
// of the surface evaporation layer of chapter 7, one pure function each, named by their
// equation numbers. Depths of water in mm, of soil in m, water contents in m3/m3.
#pragma once

namespace crop {

// Total available water of the root zone (eq. 82): 1000 (theta FC - theta WP) Zr.
double totalAvailableWater(double fieldCapacity, double wiltingPoint, double rootDepthM);

// The depletion fraction of the day (Table 22 note): p + 0.04 (5 - ETc), held to 0.1-0.8, the
// table's p being for ETc = 5 mm/day.
double adjustedDepletionFraction(double tableFraction, double cropEvapotranspiration);

// The water stress coefficient (eq. 84) from the depletion at the end of the day before:
// 1 while it stays within RAW, falling to 0 at TAW.
double stressCoefficient(double totalAvailable, double readilyAvailable, double previousDepletion);

// What a day does to a layer's depletion: its new depletion and the water that drains below.
struct DepletionStep {
  double depletion = 0;   // mm, at the end of the day
  double percolation = 0; // mm
};

// The root zone (eqs. 88 and 85): water beyond field capacity percolates, the depletion is
// held to 0-TAW. `water` is the rain and net irrigation that enter the soil, `uptake` ETc adj.
DepletionStep rootZoneStep(double previousDepletion, double water, double uptake, double totalAvailable);

// The surface layer (eqs. 79 and 77, fw = 1, no runoff, no transpiration from the layer):
// the evaporation E is drawn from the exposed and wetted fraction few, the depletion held to
// 0-TEW.
DepletionStep surfaceLayerStep(double previousDepletion, double water, double evaporation, double exposedWetted,
                               double totalEvaporable);

}  // namespace crop
