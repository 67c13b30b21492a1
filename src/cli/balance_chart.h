// The water balance as an SVG chart: precipitation, ETo and actual evapotranspiration as
// lines, surplus above and deficit below zero as one bar per month.
#pragma once

#include <string>
#include <string_view>

#include "balance/water_balance.h"

namespace cli {

// Texts of the chart, UTF-8 (escaped for XML by the chart itself).
struct ChartTitles {
  std::string location;  // the station file name
  std::string method;    // "Penman", "Tanque Classe A", ...
  std::string period;    // "1/1/1995 a 31/12/1996"
};

// Vertical scale of the chart in pixels per mm, written on the plot as data-px-per-mm; each
// bar carries its month (data-month, 1-12), its kind (data-kind "surplus" or "deficit") and
// its value (data-value, mm).
std::string balanceChartSvg(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, const ChartTitles& titles);

// Text made safe inside XML elements and attribute values.
std::string xmlEscape(std::string_view text);

}  // namespace cli
