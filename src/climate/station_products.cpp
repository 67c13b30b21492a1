#include "climate/station_products.h"

namespace climate {

Element etoElementOf(eto::EtoMethod method) {
  switch (method) {
    case eto::EtoMethod::penman: return Element::etoPenman;
    case eto::EtoMethod::pan: return Element::etoPan;
    case eto::EtoMethod::radiation: return Element::etoRadiation;
    case eto::EtoMethod::hargreaves: return Element::etoHargreaves;
    case eto::EtoMethod::linacre: return Element::etoLinacre;
    case eto::EtoMethod::fao56: return Element::etoFao56;
  }
  return Element::etoFao56;
}

StationNormalsResult normalsOfStation(const std::string& path, NormalsPeriod period,
                                      const std::optional<Fao56Settings>& fao56) {
  StationNormalsResult result;
  result.reading = readStationClimate(path, static_cast<unsigned>(Gather::months), fao56);
  if (result.reading.ok()) result.normals = normalsOf(result.reading.climate.months, period);
  result.reading.climate = {};
  return result;
}

StationDroughtResult droughtIndexOfStation(const std::string& path, const DroughtIndexRequest& request,
                                           const std::optional<Fao56Settings>& fao56) {
  StationDroughtResult result;
  const bool needsFao56 = request.kind == IndexKind::spei && request.eto == Element::etoFao56;
  result.reading = readStationClimate(path, static_cast<unsigned>(Gather::months),
                                      needsFao56 ? fao56 : std::optional<Fao56Settings>());
  if (!result.reading.ok()) return result;
  const MonthTallies& months = result.reading.climate.months;
  MonthlySeries series = months.series(Element::precipitation);
  if (request.kind == IndexKind::spei) series = waterBalanceSeries(series, months.series(request.eto));
  for (int k : request.scales) result.scales.push_back(standardizedIndex(series, k, request.kind, request.calibration));
  result.reading.climate.months = {};
  return result;
}

StationIndicesResult indicesOfStation(const std::string& path, std::optional<int> from, std::optional<int> to,
                                      double gddBase) {
  StationIndicesResult result;
  result.reading = readStationClimate(path, static_cast<unsigned>(Gather::days), std::nullopt);
  if (!result.reading.ok()) return result;
  const DailySeries& days = result.reading.climate.days;
  if (days.empty()) return result;
  result.rows = dailyIndices(days, from.value_or(days.firstYear()), to.value_or(days.lastYear()), gddBase);
  result.reading.climate.days = {};
  return result;
}

}  // namespace climate
