// What both charts say about the days and years their values rest on.
#pragma once

#include <array>
#include <string>

#include "chart/month_chart.h"
#include "records/date.h"

namespace chart {

// The years each month's values rest on (the fewest among the values drawn), and the years
// of the period.
struct ChartYears {
  std::array<int, 12> months{};
  int period = 0;
};

// "730 dias", "1 dia".
std::string daysCounted(long days);

// "7/1/1995 a 31/12/1996": the first and last day counted.
std::string countedPeriod(const records::Date& first, const records::Date& last);

// The station as a chart title names it: the file name without ".agm" (UTF-8 in and out).
std::string stationTitle(const std::string& utf8FileName);

// The years under each month that rests on fewer than the period has.
void markMonthsOnFewerYears(MonthChart& chart, const ChartYears& years);

// The caption that explains those marks, when a month has one.
void captionFewerYears(MonthChart& chart, const ChartYears& years);

}  // namespace chart
