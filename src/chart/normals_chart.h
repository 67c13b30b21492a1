// The normals of a station as an SVG chart in the climate chart's style: the normal rain as
// bars and an ETo as a line (mm/month, left axis), the normal maximum, mean and minimum
// temperatures as lines (degC, right axis). A month without a normal is left blank.
#pragma once

#include <string>

#include "climate/normals.h"

namespace chart {

struct NormalsChartTitles {
  std::string location;  // the station, without the extension
  int firstYear = 0;     // the period of the normals
  int lastYear = 0;
  std::string etoTitle;  // "FAO-56 Penman-Monteith"
};

// Why the chart cannot be drawn (see chartRefusal), empty when it can.
std::string normalsChartProblem(const climate::StationNormals& normals, climate::Element eto);

// Series: bars "rain", lines "eto", "tmax", "tmean" (the normal of the daily (Tmax + Tmin) / 2)
// and "tmin".
std::string normalsChartSvg(const climate::StationNormals& normals, climate::Element eto,
                            const NormalsChartTitles& titles);

}  // namespace chart
