// The crop coefficient equations of FAO-56 (Allen et al., 1998) chapters 6 and 7, one pure
// function each, named by their equation numbers. Coefficients are plain numbers; heights
// in m, wind at 2 m in m/s, humidity in %, depths of water in mm.
#pragma once

#include "crop/crop_tables.h"

namespace crop {

// The climate term of eqs. 62, 65, 70 and 72: [0.04 (u2 - 2) - 0.004 (RHmin - 45)] (h/3)^0.3,
// with u2 held to 1-6 m/s and RHmin to 20-80 %, the ranges the equations are given for.
double climateTerm(double windSpeed2m, double minHumidity, double heightM);

// Kc mid or Kc end (eq. 62, eq. 65), Kcb mid or Kcb end (eq. 70) adjusted to the climate of
// the stage: the table value plus climateTerm of the stage's mean u2 and RHmin and the
// crop's height, the term rounded to 0.001. A table value below 0.45 is a crop left to dry
// in the field, which the climate hardly changes: it is kept as it is.
double climateAdjusted(double tableValue, double meanWind2m, double meanMinHumidity, double heightM);

// The four stages of a season, by the day i since planting (i = 0 the planting day).
enum class Stage { initial, development, mid, late };

// The stage of day i: initial while i <= Lini, development to Lini + Ldev, mid-season to
// Lini + Ldev + Lmid, late season after.
Stage stageOfDay(int day, const StageLengths& lengths);

// The crop coefficient of day i from the three values of the curve (eq. 66): constant in
// the initial and mid-season stages, a straight line from one to the next in the others.
double curveValue(int day, const StageLengths& lengths, const StageCoefficients& curve);

// How far the crop has grown on day i, 0 at planting to 1 at full cover: (K - Kini)/(Kmid - Kini)
// of the day's coefficient K, or the part of the development stage gone by where the curve
// does not rise. Never below the value of the day before, so height and roots keep theirs
// through the late season.
double growthFraction(double coefficient, const StageCoefficients& curve, int day, const StageLengths& lengths,
                      double previous);

// The upper limit of Kc after a wetting (eq. 72): the larger of 1.2 + climateTerm (the day's
// u2, RHmin and height) and Kcb + 0.05.
double maxCropCoefficient(double basal, double windSpeed2m, double minHumidity, double heightM);

// The fraction of soil the crop covers (eq. 76), with Kcb ini as Kc min, held to 0-0.99.
double coveredFraction(double basal, double basalInitial, double maxCoefficient, double heightM);

// The exposed and wetted fraction of the soil (eq. 75), held to 0.01-1: the surface layer
// dries only where the crop leaves it bare and the water wets it.
double exposedWettedFraction(double covered, double wetted);

// Total evaporable water of the surface layer (eq. 73), mm: 1000 (theta FC - 0.5 theta WP) Ze,
// Ze in m.
double totalEvaporableWater(double fieldCapacity, double wiltingPoint, double surfaceDepthM);

// The evaporation reduction coefficient (eq. 74) from the surface layer's depletion at the
// end of the day before, held to 0-1.
double evaporationReduction(double totalEvaporable, double readilyEvaporable, double previousDepletion);

// The soil evaporation coefficient (eq. 71): Kr (Kc max - Kcb), never above few Kc max.
double evaporationCoefficient(double reduction, double maxCoefficient, double basal, double exposedWetted);

}  // namespace crop
