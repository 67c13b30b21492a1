// A crop season as an SVG chart, one slot a day: the root-zone depletion Dr against the
// readily and the total available water (RAW, TAW), rain and irrigation as bars on their
// own axis, the stages marked along the top. The frame, fonts and colours are those of the
// month charts (month_chart.h).
//
// Each element carries what it stands for: a line series is <g class="series" data-series>
// with one <polyline>, a bar is <rect data-day data-value> (mm, day 0 the planting day), a
// stage boundary <line class="stage" data-day>.
#pragma once

#include <string>

#include "crop/season.h"
#include "records/date.h"

namespace chart {

struct SeasonChartTitles {
  std::string location;    // the station, without the extension
  std::string crop;        // "soja (Kcb dual)"
  std::string irrigation;  // "irrigação automática a RAW, eficiência 85 %"
  records::Date plant;     // day 0
};

// Why the chart cannot be drawn (see chartRefusal), empty when it can: no day, or a value
// no axis can carry.
std::string seasonChartProblem(const crop::Season& season);

std::string seasonChartSvg(const crop::Season& season, const SeasonChartTitles& titles);

}  // namespace chart
