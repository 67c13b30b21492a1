// The climate products as CSV: one table for all the stations, each station's rows in turn,
// wide (a row per station and month, or year) or long (a row per station, month and value).
#pragma once

#include <string>

#include "climate/station_products.h"
#include "cli/csv_format.h"

namespace cli {

struct ClimateCsvStyle {
  Separator separator = Separator::comma;
  bool longForm = false;
};

std::string normalsHeader(ClimateCsvStyle style);
// `period` the years of the normals; `withFao56` false when the station's site is unknown.
std::string normalsRows(const std::string& station, const climate::StationNormals& normals,
                        climate::NormalsPeriod period, bool withFao56, ClimateCsvStyle style);

// The values by month (wide: a column per scale, "spi3"), or with --fit the distribution
// of each scale and calendar month.
std::string droughtHeader(climate::IndexKind kind, const std::vector<int>& scales, bool fitTable,
                          ClimateCsvStyle style);
std::string droughtRows(const std::string& station, const climate::StationDroughtResult& result,
                        const std::vector<int>& scales, bool fitTable, ClimateCsvStyle style);

std::string indicesHeader(ClimateCsvStyle style);
std::string indicesRows(const std::string& station, const std::vector<climate::IndexRow>& rows, ClimateCsvStyle style);

}  // namespace cli
