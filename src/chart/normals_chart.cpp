// Drawing the chart of the normals.
#include "chart/normals_chart.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "chart/chart_years.h"
#include "chart/month_chart.h"

namespace chart {

namespace {

// The colours of the climate chart.
constexpr const char* kRainColour = "#6fa8dc";
constexpr const char* kEtoColour = "#38761d";
constexpr const char* kMaxColour = "#cc0000";
constexpr const char* kMeanColour = "#e69138";
constexpr const char* kMinColour = "#674ea7";

std::optional<double> drawn(const climate::Normal& normal) {
  if (!normal.has()) return std::nullopt;
  return normal.value;
}

const climate::Normal& of(const climate::StationNormals& normals, std::size_t month, climate::Element element) {
  return normals[month][climate::slotOf(element)];
}

struct DrawnValues {
  std::vector<double> millimetres, degrees;
};

DrawnValues drawnValues(const climate::StationNormals& normals, climate::Element eto) {
  DrawnValues values;
  for (std::size_t m = 0; m < 12; ++m) {
    for (climate::Element e : {climate::Element::precipitation, eto})
      if (of(normals, m, e).has()) values.millimetres.push_back(of(normals, m, e).value);
    for (climate::Element e : {climate::Element::maxTemp, climate::Element::meanTemp, climate::Element::minTemp})
      if (of(normals, m, e).has()) values.degrees.push_back(of(normals, m, e).value);
  }
  return values;
}

}  // namespace

std::string normalsChartProblem(const climate::StationNormals& normals, climate::Element eto) {
  DrawnValues drawnNow = drawnValues(normals, eto);
  drawnNow.millimetres.insert(drawnNow.millimetres.end(), drawnNow.degrees.begin(), drawnNow.degrees.end());
  return chartRefusal(drawnNow.millimetres);
}

std::string normalsChartSvg(const climate::StationNormals& normals, climate::Element eto,
                            const NormalsChartTitles& titles) {
  using climate::Element;
  std::array<MonthBar, 12> rain{};
  MonthValues etoLine, maxTemp, meanTemp, minTemp;
  ChartYears years;
  years.period = titles.lastYear - titles.firstYear + 1;
  bool emptyMonth = false;
  for (std::size_t m = 0; m < 12; ++m) {
    rain[m] = {drawn(of(normals, m, Element::precipitation)), kRainColour, {}};
    etoLine[m] = drawn(of(normals, m, eto));
    maxTemp[m] = drawn(of(normals, m, Element::maxTemp));
    meanTemp[m] = drawn(of(normals, m, Element::meanTemp));
    minTemp[m] = drawn(of(normals, m, Element::minTemp));
    years.months[m] = std::min({of(normals, m, Element::precipitation).years, of(normals, m, eto).years,
                                of(normals, m, Element::maxTemp).years, of(normals, m, Element::minTemp).years});
    emptyMonth = emptyMonth || !rain[m].value || !etoLine[m] || !maxTemp[m] || !minTemp[m];
  }
  const DrawnValues values = drawnValues(normals, eto);
  const ValueAxis mm = axisFor(values.millimetres, true);
  const ValueAxis celsius = axisFor(values.degrees, false);
  const std::string etoLabel = "ETo " + titles.etoTitle;
  MonthChart chart("Normais - " + titles.location, {std::to_string(titles.firstYear) + " a " +
                                                    std::to_string(titles.lastYear) + " - " + etoLabel});
  chart.leftAxis(mm, "mm/mês");
  chart.rightAxis(celsius, "°C");
  chart.bars("rain", rain, mm, false);
  chart.line("eto", etoLine, mm, false, kEtoColour);
  chart.line("tmax", maxTemp, celsius, true, kMaxColour, true);
  chart.line("tmean", meanTemp, celsius, true, kMeanColour, true);
  chart.line("tmin", minTemp, celsius, true, kMinColour, true);
  chart.legendEntry(LegendMark::bar, kRainColour, "Chuva");
  chart.legendEntry(LegendMark::line, kEtoColour, etoLabel);
  chart.legendEntry(LegendMark::dashedLine, kMaxColour, "Tmáx");
  chart.legendEntry(LegendMark::dashedLine, kMeanColour, "Tméd = (Tmáx + Tmín) / 2");
  chart.legendEntry(LegendMark::dashedLine, kMinColour, "Tmín");
  markMonthsOnFewerYears(chart, years);
  chart.caption("Normais da OMM: a média dos valores mensais dos anos do período, onde ao menos 80 % dos anos "
                "têm valor.");
  chart.caption("Chuva e ETo: totais do mês, nos anos em que o mês tem todos os dias, em mm/mês (eixo da esquerda).");
  chart.caption("Temperaturas: médias do mês em °C, onde faltam no máximo 5 dias, nunca mais de 3 seguidos.");
  if (emptyMonth) chart.caption("Um mês sem normal fica em branco.");
  captionFewerYears(chart, years);
  return chart.finish();
}

}  // namespace chart
