// The climate report as an SVG chart: the monthly rain as bars and the ETo of one method
// as a line (mm/month, left axis), the mean, maximum and minimum temperature as lines
// (degC, right axis), all by the month rule (report::ClimateByRule). Months without a value
// are left blank.
#pragma once

#include <string>

#include "eto/eto_method.h"
#include "chart/chart_years.h"
#include "report/climate_table.h"

namespace chart {

// Texts of the chart, UTF-8 (escaped for XML by the chart itself).
struct ClimateChartTitles {
  std::string location;  // the station, without the extension: "Piracicaba"
  std::string years;     // "anos de 1995 a 1996", "ano de 1995"
  std::string period;    // the first and last day counted: "7/1/1995 a 31/12/1996"
  long days = 0;         // the days counted
  int periodYears = 0;   // the years of the period, against which a month's years are marked
};

// The fewest years among the values the chart draws of each month (rain, ETo, Tmax, Tmin).
ChartYears climateChartYears(const report::ClimateTable& table, eto::EtoMethod method, int periodYears);

// The place of the method's ETo among the report's quantities (report::kClimateFields).
std::size_t etoQuantity(eto::EtoMethod method);

// The month's mean total of the method's ETo, as the report's second screen shows it.
double climateEto(const report::ClimateValues& month, eto::EtoMethod method);

// Why the chart cannot be drawn (see chartRefusal in month_chart.h), empty when it can.
std::string climateChartProblem(const report::ClimateTable& table, eto::EtoMethod method);

// Series: bars "rain", lines "eto", "tmax", "tmean" ((Tmax + Tmin) / 2, the mean of the
// stored daily means) and "tmin"; see month_chart.h for the markup.
std::string climateChartSvg(const report::ClimateTable& table, eto::EtoMethod method,
                            const ClimateChartTitles& titles);

}  // namespace chart
