// Drawing the season chart.
#include "chart/season_chart.h"

#include <algorithm>
#include <vector>

#include "chart/month_chart.h"
#include "numbers/fixed_format.h"
#include "records/date_text.h"

namespace chart {

namespace {

constexpr const char* kDepletionColour = "#8e44ad";
constexpr const char* kReadilyColour = "#e69138";
constexpr const char* kTotalColour = "#e06666";
constexpr const char* kRainColour = "#1c4587";
constexpr const char* kIrrigationColour = "#38761d";

std::string px(double value) { return pixels(value); }

std::string text(double x, double y, std::string_view content, const std::string& attributes) {
  return svgText(x, y, content, attributes);
}

// The slot of each day: the season's days side by side across the plot.
struct DaySlots {
  std::size_t days = 1;
  double width() const { return (kPlotRight - kPlotLeft) / static_cast<double>(days); }
  double centre(int day) const { return kPlotLeft + width() * (day + 0.5); }
};

std::vector<double> depthsDrawn(const crop::Season& season) {
  std::vector<double> values;
  for (const crop::SeasonDay& d : season.days)
    values.insert(values.end(), {d.rootDepletion, d.readilyAvailable, d.totalAvailable});
  return values;
}

std::vector<double> waterDrawn(const crop::Season& season) {
  std::vector<double> values;
  for (const crop::SeasonDay& d : season.days) values.insert(values.end(), {d.rain, d.irrigationGross});
  return values;
}

std::string line(std::string_view series, const crop::Season& season, const DaySlots& slots, const ValueAxis& a,
                 double crop::SeasonDay::*member, const char* colour, bool dashed) {
  std::string points;
  for (const crop::SeasonDay& d : season.days)
    points += (points.empty() ? "" : " ") + px(slots.centre(d.day)) + "," + px(a.y(d.*member));
  return "  <g class=\"series\" data-series=\"" + std::string(series) + "\" data-axis=\"left\">\n" +
         "    <polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
         (dashed ? "2\" stroke-dasharray=\"7 4\"" : "2.5\"") + "/>\n  </g>\n";
}

// Rain and irrigation of each day side by side in its slot, from the right axis' zero.
std::string bars(const crop::Season& season, const DaySlots& slots, const ValueAxis& a) {
  std::string svg = "  <g class=\"bars\" data-axis=\"right\" data-px-per-mm=\"" +
                    numbers::formatFixed(a.pxPerUnit, 6) + "\">\n";
  const double width = std::max(slots.width() * 0.45, 0.8);
  auto bar = [&](const char* kind, int day, double value, double x, const char* colour) {
    if (!(value > 0)) return;
    svg += "    <rect data-kind=\"" + std::string(kind) + "\" data-day=\"" + std::to_string(day) + "\" data-value=\"" +
           numbers::formatFixed(value, 2) + "\" x=\"" + px(x) + "\" y=\"" + px(a.y(value)) + "\" width=\"" +
           px(width) + "\" height=\"" + px(a.y(0) - a.y(value)) + "\" fill=\"" + colour + "\"/>\n";
  };
  for (const crop::SeasonDay& d : season.days) {
    const double centre = slots.centre(d.day);
    bar("rain", d.day, d.rain, centre - width, kRainColour);
    bar("irrigation", d.day, d.irrigationGross, centre, kIrrigationColour);
  }
  return svg + "  </g>\n";
}

// The stages: a dashed line where each one after the first begins, its name above.
std::string stages(const crop::Season& season, const DaySlots& slots) {
  static constexpr const char* kNames[] = {"inicial", "desenvolvimento", "médio", "final"};
  std::string svg;
  int from = 0;
  auto label = [&](int first, int last, crop::Stage stage) {
    const double x = (slots.centre(first) + slots.centre(last)) / 2;
    svg += text(x, kPlotTop + 14, kNames[static_cast<int>(stage)],
                "class=\"stage-name\" text-anchor=\"middle\" font-size=\"11\" fill=\"#555555\"");
  };
  for (std::size_t i = 1; i < season.days.size(); ++i) {
    if (season.days[i].stage == season.days[i - 1].stage) continue;
    const double x = slots.centre(season.days[i].day) - slots.width() / 2;
    svg += "  <line class=\"stage\" data-day=\"" + std::to_string(season.days[i].day) + "\" x1=\"" + px(x) +
           "\" y1=\"" + px(kPlotTop) + "\" x2=\"" + px(x) + "\" y2=\"" + px(kPlotBottom) +
           "\" stroke=\"#999999\" stroke-dasharray=\"3 3\"/>\n";
    label(from, season.days[i - 1].day, season.days[i - 1].stage);
    from = season.days[i].day;
  }
  label(from, season.days.back().day, season.days.back().stage);
  return svg;
}

// Under the plot, the first day of each month as D/M (every month, or every other one for a
// long season).
std::string dateLabels(const crop::Season& season, const DaySlots& slots, const records::Date& plant) {
  std::string svg;
  const int step = season.days.size() > 240 ? 2 : 1;
  int months = 0;
  records::Date date = plant;
  for (const crop::SeasonDay& d : season.days) {
    if (d.day > 0) date = records::nextExpectedDate(date);
    if (date.day != 1 && d.day != 0) continue;
    if (d.day != 0 && months++ % step != 0) continue;
    const double x = slots.centre(d.day);
    svg += "  <line x1=\"" + px(x) + "\" y1=\"" + px(kPlotBottom) + "\" x2=\"" + px(x) + "\" y2=\"" +
           px(kPlotBottom + 5) + "\" stroke=\"#888888\"/>\n";
    svg += text(x, kPlotBottom + 20, records::formatDate(date).substr(0, records::formatDate(date).rfind('/')),
                "class=\"date\" text-anchor=\"middle\" font-size=\"12\"");
  }
  return svg;
}

std::string legendEntry(double& x, double y, bool bar, bool dashed, const char* colour, std::string_view label) {
  std::string svg = "  <g class=\"legend-entry\">\n";
  svg += bar ? "    <rect x=\"" + px(x) + "\" y=\"" + px(y - 11) + "\" width=\"24\" height=\"12\" fill=\"" + colour +
                   "\"/>\n"
             : "    <line x1=\"" + px(x) + "\" y1=\"" + px(y - 5) + "\" x2=\"" + px(x + 24) + "\" y2=\"" + px(y - 5) +
                   "\" stroke=\"" + colour + "\" stroke-width=\"2.5\"" +
                   (dashed ? " stroke-dasharray=\"7 4\"" : "") + "/>\n";
  svg += "  " + text(x + 32, y, label, "font-size=\"13\"") + "  </g>\n";
  x += 34 + 7.5 * static_cast<double>(label.size()) + 22;
  return svg;
}

}  // namespace

std::string seasonChartProblem(const crop::Season& season) {
  if (season.days.empty()) return "gráfico não gravado: a safra não tem nenhum dia calculado";
  std::vector<double> values = depthsDrawn(season);
  const std::vector<double> water = waterDrawn(season);
  values.insert(values.end(), water.begin(), water.end());
  return chartRefusal(values);
}

std::string seasonChartSvg(const crop::Season& season, const SeasonChartTitles& titles) {
  const DaySlots slots{std::max<std::size_t>(season.days.size(), 1)};
  const ValueAxis depths = axisFor(depthsDrawn(season), true);
  const ValueAxis water = axisFor(waterDrawn(season), true);
  const crop::SeasonTotals& t = season.totals;

  std::string svg = "  <rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text(kChartWidth / 2, 32, "Água no solo da cultura - " + titles.location,
              "class=\"title\" text-anchor=\"middle\" font-size=\"19\" font-weight=\"bold\"");
  svg += text(kChartWidth / 2, 56, titles.crop + " - plantio " + records::formatDate(titles.plant) + " - " +
                                  titles.irrigation,
              "class=\"subtitle\" text-anchor=\"middle\" font-size=\"14\"");
  svg += text(kChartWidth / 2, 75,
              "ETc aj " + chartNumber(t.etcAdjusted, 0) + " mm, chuva " + chartNumber(t.rain, 0) + " mm, irrigação " +
                  chartNumber(t.irrigationGross, 0) + " mm em " + std::to_string(t.irrigations) + ", " +
                  std::to_string(t.stressDays) + " dias com Ks < 1",
              "class=\"subtitle\" text-anchor=\"middle\" font-size=\"14\"");
  svg += "  <rect class=\"plot\" x=\"" + px(kPlotLeft) + "\" y=\"" + px(kPlotTop) + "\" width=\"" +
         px(kPlotRight - kPlotLeft) + "\" height=\"" + px(kPlotBottom - kPlotTop) +
         "\" fill=\"none\" stroke=\"#888888\"/>\n";
  svg += axisSvg(depths, false, "Dr, mm");
  svg += axisSvg(water, true, "mm/dia");
  svg += bars(season, slots, water);
  svg += stages(season, slots);
  svg += line("taw", season, slots, depths, &crop::SeasonDay::totalAvailable, kTotalColour, true);
  svg += line("raw", season, slots, depths, &crop::SeasonDay::readilyAvailable, kReadilyColour, true);
  svg += line("dr", season, slots, depths, &crop::SeasonDay::rootDepletion, kDepletionColour, false);
  svg += dateLabels(season, slots, titles.plant);

  double x = kPlotLeft;
  svg += legendEntry(x, kLegendTop, false, false, kDepletionColour, "Depleção Dr");
  svg += legendEntry(x, kLegendTop, false, true, kReadilyColour, "RAW");
  svg += legendEntry(x, kLegendTop, false, true, kTotalColour, "TAW");
  svg += legendEntry(x, kLegendTop, true, false, kRainColour, "Chuva");
  svg += legendEntry(x, kLegendTop, true, false, kIrrigationColour, "Irrigação (bruta)");
  double y = kLegendTop + 34;
  for (const char* caption :
       {"Dr: a água que falta para a capacidade de campo na zona das raízes, no fim do dia (mm).",
        "Acima de RAW a cultura sofre estresse (Ks < 1); em TAW o solo chega ao ponto de murcha.",
        "Barras no eixo da direita, em mm/dia."}) {
    svg += text(kPlotLeft, y, caption, "class=\"caption\" font-size=\"12.5\" fill=\"#333333\"");
    y += 19;
  }
  return svgDocument(svg, y + 10);
}

}  // namespace chart
