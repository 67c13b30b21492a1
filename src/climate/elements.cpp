#include "climate/elements.h"

namespace climate {

std::array<double, kElements> elementsOfDay(const records::DailyRecord& day, double fao56) {
  std::array<double, kElements> v{};
  v[slotOf(Element::maxTemp)] = day.maxTemp;
  v[slotOf(Element::minTemp)] = day.minTemp;
  v[slotOf(Element::meanTemp)] = (day.maxTemp + day.minTemp) / 2;  // missing when either is
  v[slotOf(Element::dryBulbTemp)] = day.dryBulbTemp;
  v[slotOf(Element::relativeHumidity)] = day.relativeHumidity;
  v[slotOf(Element::sunshineHours)] = day.sunshineHours;
  v[slotOf(Element::wind)] = day.wind;
  v[slotOf(Element::precipitation)] = day.precipitation;
  v[slotOf(Element::rainDays)] =
      records::isMissing(day.precipitation) ? records::kMissing : (day.precipitation >= kWetDayRain ? 1.0 : 0.0);
  v[slotOf(Element::etoPan)] = day.etoPan;
  v[slotOf(Element::etoPenman)] = day.etoPenman;
  v[slotOf(Element::etoRadiation)] = day.etoRadiation;
  v[slotOf(Element::etoLinacre)] = day.etoLinacre;
  v[slotOf(Element::etoHargreaves)] = day.etoHargreaves;
  v[slotOf(Element::etoFao56)] = fao56;
  return v;
}

}  // namespace climate
