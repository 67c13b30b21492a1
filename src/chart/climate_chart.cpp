// Drawing the climate chart.
#include "chart/climate_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/month_chart.h"
#include "eto/humidity.h"
#include "records/daily_record.h"
#include "records/date_text.h"

namespace chart {

namespace {

// Turns a climate table into the month chart. The table marks a value no year gives with a missing
// marker; drawn() makes it an empty optional, so the chart gets gaps and not false numbers.
// drawnValues() gathers the same rain, ETo and temperatures without their months, for the two axes
// and for the refusal check. etoQuantity() ties a method to one index, used both for the month's
// value and for its count of years, so the two cannot drift apart. climateChartSvg() draws axes,
// series, legend and captions in that order, since later elements cover earlier ones and captions
// are placed below the legend.
constexpr const char* kRainColour = "#6fa8dc";
constexpr const char* kEtoColour = "#38761d";
constexpr const char* kMaxColour = "#cc0000";
constexpr const char* kMeanColour = "#e69138";
constexpr const char* kMinColour = "#674ea7";

// The values drawn on each axis: rain and ETo in mm, the temperatures in degC, of the
// months with a counted day.
struct DrawnValues {
  // Rain and ETo share one list because they share one axis. The month is lost here, so these
  // lists serve ranges and limits only.
  std::vector<double> millimetres, degrees;
};

DrawnValues drawnValues(const report::ClimateTable& table, eto::EtoMethod method);

}  // namespace

// The result indexes both report::kClimateFields and the per-month counts of years, so it must be
// a valid place in both.
std::size_t etoQuantity(eto::EtoMethod method) {
  switch (method) {
    case eto::EtoMethod::penman: return report::quantityOf(&report::ClimateValues::etoPenman);
    case eto::EtoMethod::pan: return report::quantityOf(&report::ClimateValues::etoPan);
    case eto::EtoMethod::radiation: return report::quantityOf(&report::ClimateValues::etoRadiation);
    case eto::EtoMethod::linacre: return report::quantityOf(&report::ClimateValues::etoLinacre);
    case eto::EtoMethod::hargreaves: return report::quantityOf(&report::ClimateValues::etoHargreaves);
    case eto::EtoMethod::fao56: return report::kFao56Quantity;
  }
  // Reached only by a value outside the enumerators; it falls back to Penman so that the index
  // stays valid.
  return report::quantityOf(&report::ClimateValues::etoPenman);
}

double climateEto(const report::ClimateValues& month, eto::EtoMethod method) {
  return month.*report::kClimateFields[etoQuantity(method)];
}

namespace {

// A value of the table by the rule, or nothing where no year gives one.
std::optional<double> drawn(double value) {
  if (records::isMissing(value)) return std::nullopt;
  return value;
}

DrawnValues drawnValues(const report::ClimateTable& table, eto::EtoMethod method) {
  DrawnValues values;
  for (const report::ClimateValues& v : table.byRule.months) {
    for (double mm : {v.precipitation, climateEto(v, method)})
      if (!records::isMissing(mm)) values.millimetres.push_back(mm);
    // The mean temperature is left out: it lies between these two and cannot widen the axis.
    for (double degrees : {v.maxTemp, v.minTemp})
      if (!records::isMissing(degrees)) values.degrees.push_back(degrees);
  }
  return values;
}

}  // namespace

ChartYears climateChartYears(const report::ClimateTable& table, eto::EtoMethod method, int periodYears) {
  ChartYears years;
  years.period = periodYears;
  constexpr std::size_t kMaxTemp = report::quantityOf(&report::ClimateValues::maxTemp);
  constexpr std::size_t kMinTemp = report::quantityOf(&report::ClimateValues::minTemp);
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    const auto& counted = table.byRule.years[m];
    // A month is only as well founded as its weakest value: rain on 8 years, ETo on 6, Tmax on 10
    // and Tmin on 9 give 6.
    years.months[m] = std::min({counted[report::kPrecipitationQuantity], counted[etoQuantity(method)],
                                counted[kMaxTemp], counted[kMinTemp]});
  }
  return years;
}

std::string climateChartProblem(const report::ClimateTable& table, eto::EtoMethod method) {
  DrawnValues drawn = drawnValues(table, method);
  // One limit holds for both units, so the lists are joined for a single check; the copy is local
  // and no axis is built from it.
  drawn.millimetres.insert(drawn.millimetres.end(), drawn.degrees.begin(), drawn.degrees.end());
  return chartRefusal(drawn.millimetres);
}

std::string climateChartSvg(const report::ClimateTable& table, eto::EtoMethod method,
                            const ClimateChartTitles& titles) {
  std::array<MonthBar, 12> rain{};
  MonthValues eto, maxTemp, meanTemp, minTemp;
  bool emptyMonth = false;
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    const report::ClimateValues& v = table.byRule.months[m];
    rain[m] = {drawn(v.precipitation), kRainColour, {}};
    eto[m] = drawn(climateEto(v, method));
    maxTemp[m] = drawn(v.maxTemp);
    minTemp[m] = drawn(v.minTemp);
    if (maxTemp[m] && minTemp[m]) meanTemp[m] = eto::computeMeanTemp(v.maxTemp, v.minTemp);
    emptyMonth = emptyMonth || !rain[m].value || !eto[m] || !maxTemp[m] || !minTemp[m];
  }
  const DrawnValues drawn = drawnValues(table, method);
  const ValueAxis mm = axisFor(drawn.millimetres, true);
  const ValueAxis celsius = axisFor(drawn.degrees, false);
  const std::string etoLabel = "ETo " + std::string(eto::methodTitle(method));

  MonthChart chart("Clima - " + titles.location, {titles.years + " - " + etoLabel + " - " + titles.period + " (" +
                                                   daysCounted(titles.days) + ")"});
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
  const ChartYears years = climateChartYears(table, method, titles.periodYears);
  markMonthsOnFewerYears(chart, years);
  chart.caption("Chuva e ETo: totais do mês, médias dos anos em que o mês tem todos os dias, em mm/mês (eixo da "
                "esquerda).");
  chart.caption("Temperaturas: médias diárias do mês, em °C (linhas tracejadas, eixo da direita).");
  chart.caption("Uma média vale nos anos em que faltam no máximo 5 dias do mês, nunca mais de 3 seguidos.");
  if (emptyMonth) chart.caption("Um mês sem valor fica em branco.");
  const report::ClimateByRule::MonthInProgress& current = table.byRule.inProgress;
  if (current.month != 0 && table.byRule.restsOnMonthInProgress[static_cast<std::size_t>(current.month - 1)])
    chart.caption(std::string(records::monthLabel(static_cast<std::size_t>(current.month - 1))) + "/" +
                  std::to_string(current.year) + " em curso: os valores do mês contam " +
                  (current.days == 1 ? std::string("o 1 dia") : "os " + std::to_string(current.days) + " dias") +
                  " que o registro tem dele.");
  captionFewerYears(chart, years);
  return chart.finish();
}

}  // namespace chart
