// Drawing the climate chart.
#include "chart/climate_chart.h"

#include "eto/eto_method.h"
#include "chart/month_chart.h"
#include "eto/humidity.h"

namespace chart {

namespace {

constexpr const char* kRainColour = "#6fa8dc";
constexpr const char* kEtoColour = "#38761d";
constexpr const char* kMaxColour = "#cc0000";
constexpr const char* kMeanColour = "#e69138";
constexpr const char* kMinColour = "#674ea7";

// The values drawn on each axis: rain and ETo in mm, the temperatures in degC, of the
// months with a counted day.
struct DrawnValues {
  std::vector<double> millimetres, degrees;
};

DrawnValues drawnValues(const report::ClimateTable& table, eto::EtoMethod method);

}  // namespace

double climateEto(const report::ClimateValues& month, eto::EtoMethod method) {
  switch (method) {
    case eto::EtoMethod::penman: return month.etoPenman;
    case eto::EtoMethod::pan: return month.etoPan;
    case eto::EtoMethod::radiation: return month.etoRadiation;
    case eto::EtoMethod::hargreaves: return month.etoHargreaves;
    case eto::EtoMethod::linacre: return month.etoLinacre;
    case eto::EtoMethod::fao56: return month.etoFao56;
  }
  return 0;
}

namespace {

DrawnValues drawnValues(const report::ClimateTable& table, eto::EtoMethod method) {
  DrawnValues drawn;
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    if (table.dayCounts[m] == 0) continue;
    const report::ClimateValues& v = table.months[m];
    drawn.millimetres.insert(drawn.millimetres.end(), {v.precipitation, climateEto(v, method)});
    drawn.degrees.insert(drawn.degrees.end(), {v.maxTemp, v.minTemp});
  }
  return drawn;
}

}  // namespace

std::string climateChartProblem(const report::ClimateTable& table, eto::EtoMethod method) {
  DrawnValues drawn = drawnValues(table, method);
  drawn.millimetres.insert(drawn.millimetres.end(), drawn.degrees.begin(), drawn.degrees.end());
  return chartRefusal(drawn.millimetres);
}

std::string climateChartSvg(const report::ClimateTable& table, eto::EtoMethod method,
                            const ClimateChartTitles& titles) {
  std::array<MonthBar, 12> rain{};
  MonthValues eto, maxTemp, meanTemp, minTemp;
  bool emptyMonth = false;
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    if (table.dayCounts[m] == 0) {
      emptyMonth = true;
      continue;
    }
    const report::ClimateValues& v = table.months[m];
    rain[m] = {v.precipitation, kRainColour, {}};
    eto[m] = climateEto(v, method);
    maxTemp[m] = v.maxTemp;
    minTemp[m] = v.minTemp;
    meanTemp[m] = eto::computeMeanTemp(v.maxTemp, v.minTemp);
  }
  const DrawnValues drawn = drawnValues(table, method);
  const ValueAxis mm = axisFor(drawn.millimetres, true);
  const ValueAxis celsius = axisFor(drawn.degrees, false);
  const std::string etoLabel = "ETo " + std::string(eto::methodTitle(method));

  MonthChart chart("Clima - " + titles.location, {titles.years + " - " + etoLabel});
  chart.leftAxis(mm, "mm/mês");
  chart.rightAxis(celsius, "°C");
  chart.bars("rain", rain, mm, false);
  chart.line("eto", eto, mm, false, kEtoColour);
  chart.line("tmax", maxTemp, celsius, true, kMaxColour, true);
  chart.line("tmean", meanTemp, celsius, true, kMeanColour, true);
  chart.line("tmin", minTemp, celsius, true, kMinColour, true);

  chart.legendEntry(LegendMark::bar, kRainColour, "Chuva (Chu)");
  chart.legendEntry(LegendMark::line, kEtoColour, etoLabel);
  chart.legendEntry(LegendMark::dashedLine, kMaxColour, "Tmáx");
  chart.legendEntry(LegendMark::dashedLine, kMeanColour, "Tméd = (Tmáx + Tmín) / 2");
  chart.legendEntry(LegendMark::dashedLine, kMinColour, "Tmín");
  chart.caption("Chuva e ETo: totais do mês, médias por ano do período, em mm/mês (eixo da esquerda).");
  chart.caption("Temperaturas: médias diárias do mês, em °C (linhas tracejadas, eixo da direita).");
  if (emptyMonth) chart.caption("Os meses sem dia contado ficam em branco.");
  return chart.finish();
}

}  // namespace chart
