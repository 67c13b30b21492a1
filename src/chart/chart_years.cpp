// The days, the period and the years of the charts.
#include "chart/chart_years.h"

#include "records/date_text.h"

namespace chart {

// Only exactly 1 takes the singular, so 0 gives "0 dias".
std::string daysCounted(long days) { return std::to_string(days) + (days == 1 ? " dia" : " dias"); }

std::string countedPeriod(const records::Date& first, const records::Date& last) {
  return records::formatDate(first) + " a " + records::formatDate(last);
}

std::string stationTitle(const std::string& utf8FileName) {
  constexpr std::string_view kExtension = ".agm";
  // The name must be longer than the extension, so a bare ".agm" stays whole rather than becoming
  // an empty title. The match is case-sensitive: "Piracicaba.agm" loses its last 4 bytes,
  // "Piracicaba.AGM" keeps them.
  if (utf8FileName.size() > kExtension.size() &&
      utf8FileName.compare(utf8FileName.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
    return utf8FileName.substr(0, utf8FileName.size() - kExtension.size());
  return utf8FileName;
}

void markMonthsOnFewerYears(MonthChart& chart, const ChartYears& years) {
  for (std::size_t m = 0; m < years.months.size(); ++m)
    if (years.months[m] < years.period) chart.monthYears(m, years.months[m]);
}

void captionFewerYears(MonthChart& chart, const ChartYears& years) {
  for (int y : years.months) {
    // The same test as in markMonthsOnFewerYears: with a period of 5 years, a month on 3 brings
    // the caption, a month on 5 does not.
    if (y >= years.period) continue;
    chart.caption("Anos sob um mês: os valores dele vêm de menos anos que os " + std::to_string(years.period) +
                  " do período.");
    // Leaves after the first such month, so the caption appears at most once.
    return;
  }
}

}  // namespace chart
