// The climate products of one station file, each from one pass over it: its normals, its
// drought indices at several scales, its ETCCDI indices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "climate/daily_indices.h"
#include "climate/normals.h"
#include "climate/standardized_index.h"
#include "climate/station_climate.h"
#include "eto/eto_method.h"

namespace climate {

// The element of an ETo method's monthly total.
Element etoElementOf(eto::EtoMethod method);

struct StationNormalsResult {
  StationReading reading;  // the record's months are not kept
  StationNormals normals{};
};
StationNormalsResult normalsOfStation(const std::string& path, NormalsPeriod period,
                                      const std::optional<Fao56Settings>& fao56);

struct DroughtIndexRequest {
  IndexKind kind = IndexKind::spi;
  Element eto = Element::etoFao56;  // SPEI: the ETo taken from rain
  std::vector<int> scales;
  std::optional<CalibrationYears> calibration;
};
struct StationDroughtResult {
  StationReading reading;
  std::vector<StandardizedSeries> scales;  // in the order asked for
};
StationDroughtResult droughtIndexOfStation(const std::string& path, const DroughtIndexRequest& request,
                                           const std::optional<Fao56Settings>& fao56);

struct StationIndicesResult {
  StationReading reading;
  std::vector<IndexRow> rows;  // each year of the record (or of the years asked), months then the year
};
// The years from `from` (or the record's first) to `to` (or its last).
StationIndicesResult indicesOfStation(const std::string& path, std::optional<int> from, std::optional<int> to,
                                      double gddBase);

}  // namespace climate
