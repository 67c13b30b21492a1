// Reading back what a chart of the command line draws: its axes, bars and line markers,
// each carrying its month and value (see src/cli/month_chart.h).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xml_check.h"

namespace clitest {

struct ChartAxis {
  std::string unit;
  double pxPerUnit = 0;
  double originY = 0;  // the y of value 0
  double y(double value) const { return originY - value * pxPerUnit; }
};

// The axis on `side` ("left" or "right"); a failed expectation when there is none.
inline ChartAxis chartAxis(std::string_view svg, const std::string& side) {
  for (const std::string& tag : tagsStarting(svg, "<g class=\"axis\"")) {
    if (attribute(tag, "data-side") != side) continue;
    return {attribute(tag, "data-unit"), std::stod(attribute(tag, "data-px-per-unit")),
            std::stod(attribute(tag, "data-origin-y"))};
  }
  ADD_FAILURE() << "no " << side << " axis";
  return {};
}

// The text between a group's start tag and its end, from the tag that starts with `start`.
inline std::string groupText(std::string_view svg, const std::string& start) {
  const std::size_t at = svg.find(start);
  if (at == std::string_view::npos) return {};
  return std::string(svg.substr(at, svg.find("</g>", at) - at));
}

// The tags inside the group of a series, by month (1-12): bars are <rect>, line markers
// <circle>.
inline std::map<int, std::string> seriesMarks(std::string_view svg, const std::string& groupClass,
                                              const std::string& series, std::string_view mark) {
  std::map<int, std::string> byMonth;
  const std::string group = groupText(svg, "<g class=\"" + groupClass + "\" data-series=\"" + series + "\"");
  for (const std::string& tag : tagsStarting(group, mark))
    byMonth[std::stoi(attribute(tag, "data-month"))] = tag;
  return byMonth;
}

inline double numberIn(const std::string& tag, const std::string& name) { return std::stod(attribute(tag, name)); }

}  // namespace clitest
