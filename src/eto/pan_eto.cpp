// Class A pan coefficient and pan ETo.
#include "eto/pan_eto.h"

namespace eto {

int humidityClass(double relativeHumidity) {
  if (relativeHumidity < 40) return 1;
  if (relativeHumidity < 70) return 2;
  return 3;
}

int windClass(double wind) {
  if (wind < 175) return 1;
  if (wind < 425) return 2;
  if (wind < 700) return 3;
  return 4;
}

// Values between the classes go to the nearer one; anything below 1 m counts as 10.
int fetchClass(double panFetch) {
  if (panFetch >= 1 && panFetch <= 5) return 1;
  if (panFetch <= 50) return 10;
  if (panFetch <= 500) return 100;
  return 1000;
}

namespace {

int fetchRow(int fetch) {
  switch (fetch) {
    case 1: return 0;
    case 10: return 1;
    case 100: return 2;
    default: return 3;
  }
}

}  // namespace

PanEstimate computePanEto(double relativeHumidity, double wind, double panFetch,
                          double panEvaporation) {
  const double panCoefficient = panCoefficientTable[fetchRow(fetchClass(panFetch))]
                                                   [windClass(wind) - 1]
                                                   [humidityClass(relativeHumidity) - 1];
  return {panCoefficient, panCoefficient * panEvaporation};
}

}  // namespace eto
