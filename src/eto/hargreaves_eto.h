// Hargreaves' (1975) ETo from the solar radiation and the mean temperature.
#pragma once

namespace eto {

// solarRadiation MJ/m2/day, meanTemp degC; returns mm/day.
double computeHargreavesEto(double solarRadiation, double meanTemp);

}  // namespace eto
