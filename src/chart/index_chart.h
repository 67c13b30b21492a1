// SPI or SPEI as an SVG chart of bars over time: one panel per scale, a bar per month from
// the first month of the record to the last (up and blue when wet, down and red when dry),
// the index axis from -3 to 3. A month without a value has no bar.
//
// Like the other charts, every element says what it stands for: a panel is <g class="panel"
// data-scale>, a bar <rect data-year data-month data-value>.
#pragma once

#include <string>
#include <vector>

#include "climate/standardized_index.h"

namespace chart {

struct IndexChartTitles {
  std::string index;        // "SPI", "SPEI"
  std::string location;     // the station, without the extension
  std::string calibration;  // "calibração 1991 a 2020", "calibração em todos os anos"
};

// The series of each scale, as standardizedIndex gave them (all of one record).
std::string indexChartSvg(const std::vector<climate::StandardizedSeries>& scales, const std::vector<int>& scaleMonths,
                          const IndexChartTitles& titles);

}  // namespace chart
