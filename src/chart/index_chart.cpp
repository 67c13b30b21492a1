// Drawing the drought index over time.
#include "chart/index_chart.h"

#include <cstdio>

#include "chart/month_chart.h"

namespace chart {

namespace {

constexpr double kWidth = 960;
constexpr double kLeft = 60;
constexpr double kRight = 20;
constexpr double kTop = 70;
constexpr double kPanelHeight = 170;
constexpr double kPanelGap = 40;
constexpr double kAxisLimit = 3.09;  // the index never goes beyond
constexpr const char* kWetColour = "#3d85c6";
constexpr const char* kDryColour = "#cc0000";

std::string px(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Years between the labels of the time axis: about ten labels whatever the record's length.
int yearStep(std::size_t months) {
  const std::size_t years = months / 12 + 1;
  for (int step : {1, 2, 5, 10, 20, 50, 100})
    if (years / static_cast<std::size_t>(step) <= 12) return step;
  return 200;
}

}  // namespace

std::string indexChartSvg(const std::vector<climate::StandardizedSeries>& scales, const std::vector<int>& scaleMonths,
                          const IndexChartTitles& titles) {
  const double height = kTop + static_cast<double>(scales.size()) * (kPanelHeight + kPanelGap) + 20;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    px(kWidth) + "\" height=\"" + px(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + px(kWidth / 2) + "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">" +
         xmlEscape(titles.index + " - " + titles.location) + "</text>\n";
  svg += "<text x=\"" + px(kWidth / 2) + "\" y=\"44\" text-anchor=\"middle\">" +
         xmlEscape(titles.calibration + "; acima de 0 mais úmido, abaixo mais seco que o normal do mês") + "</text>\n";
  const double plotWidth = kWidth - kLeft - kRight;
  for (std::size_t s = 0; s < scales.size(); ++s) {
    const climate::StandardizedSeries& series = scales[s];
    const double top = kTop + static_cast<double>(s) * (kPanelHeight + kPanelGap);
    const double zero = top + kPanelHeight / 2;
    const double perUnit = kPanelHeight / 2 / kAxisLimit;
    const std::size_t months = series.values.size();
    const double barWidth = months == 0 ? 0 : plotWidth / static_cast<double>(months);
    svg += "<g class=\"panel\" data-scale=\"" + std::to_string(scaleMonths[s]) + "\">\n";
    svg += "<text x=\"" + px(kLeft) + "\" y=\"" + px(top - 6) + "\">" +
           xmlEscape(titles.index + "-" + std::to_string(scaleMonths[s]) + " (" + std::to_string(scaleMonths[s]) +
                     (scaleMonths[s] == 1 ? " mês)" : " meses)")) +
           "</text>\n";
    for (int tick = -3; tick <= 3; ++tick) {
      const double y = zero - tick * perUnit;
      svg += "<line x1=\"" + px(kLeft) + "\" y1=\"" + px(y) + "\" x2=\"" + px(kLeft + plotWidth) + "\" y2=\"" + px(y) +
             "\" stroke=\"" + (tick == 0 ? "black" : "#dddddd") + "\"/>\n";
      svg += "<text x=\"" + px(kLeft - 6) + "\" y=\"" + px(y + 4) + "\" text-anchor=\"end\">" +
             std::to_string(tick) + "</text>\n";
    }
    const int step = yearStep(months);
    for (std::size_t i = 0; i < months; ++i) {
      const climate::YearMonth when = climate::monthAfter(series.first, i);
      const double x = kLeft + static_cast<double>(i) * barWidth;
      if (when.month == 1 && when.year % step == 0)
        svg += "<text x=\"" + px(x) + "\" y=\"" + px(top + kPanelHeight + 14) + "\" text-anchor=\"middle\">" +
               std::to_string(when.year) + "</text>\n";
      const double value = series.values[i];
      if (climate::isEmpty(value)) continue;
      const double length = value * perUnit;
      svg += "<rect data-year=\"" + std::to_string(when.year) + "\" data-month=\"" + std::to_string(when.month) +
             "\" data-value=\"" + chartNumber(value, 2) + "\" x=\"" + px(x) + "\" y=\"" +
             px(length >= 0 ? zero - length : zero) + "\" width=\"" + px(barWidth) + "\" height=\"" +
             px(length >= 0 ? length : -length) + "\" fill=\"" + (value >= 0 ? kWetColour : kDryColour) + "\"/>\n";
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace chart
