// The water balance as an SVG chart: precipitation, ETo, actual evapotranspiration and
// the soil storage as lines, the CAD as a dashed level, surplus above and deficit below
// zero as one bar per month.
#pragma once

#include <string>

#include "balance/water_balance.h"
#include "chart/chart_years.h"

namespace chart {

// Texts of the chart, UTF-8 (escaped for XML by the chart itself).
struct BalanceChartTitles {
  std::string location;  // the station, without the extension: "Piracicaba"
  std::string method;    // "Penman", "Tanque Classe A", ...
  std::string period;    // the first and last day counted: "7/1/1995 a 31/12/1996"
  long days = 0;         // the days counted
  ChartYears years{};    // the years each month rests on, against those of the period
};

// Why the chart cannot be drawn (see chartRefusal in month_chart.h), empty when it can.
std::string balanceChartProblem(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                                const balance::BalanceTable& table, double capacity);

// Each bar carries its month (data-month, 1-12), its kind (data-kind "surplus" or
// "deficit") and its value as the table gives it (data-value, mm); the bars' group has
// the scale as data-px-per-mm. See month_chart.h for the rest.
std::string balanceChartSvg(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, double capacity, const BalanceChartTitles& titles);

}  // namespace chart
