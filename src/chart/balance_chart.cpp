// Drawing the balance chart.
#include "chart/balance_chart.h"

#include "chart/month_chart.h"

namespace chart {

namespace {

constexpr const char* kPptColour = "#1c4587";
constexpr const char* kEtoColour = "#e69138";
constexpr const char* kActualEtColour = "#38761d";
// Used for both the storage line and the CAD level; their legend entries differ in the mark, a
// plain line against a dashed one.
constexpr const char* kStorageColour = "#8e44ad";
constexpr const char* kSurplusColour = "#6fa8dc";
constexpr const char* kDeficitColour = "#e06666";

// The line calls below are given MonthValues, not a MonthTable, so the values are copied one by
// one; all twelve months receive a value.
MonthValues allMonths(const balance::MonthTable& values) {
  MonthValues shown;
  for (std::size_t m = 0; m < balance::kMonths; ++m) shown[m] = values[m];
  return shown;
}

// Every value the chart draws: the CAD, the monthly lines and the bars.
std::vector<double> drawnValues(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                                const balance::BalanceTable& table, double capacity) {
  // The capacity goes in first because the CAD level is drawn on the same axis, even when no month
  // reaches it.
  std::vector<double> carried{capacity};
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    const balance::BalanceRow& r = table.months[m];
    // The bar's value follows the same choice as in balanceChartSvg: the surplus if positive, else
    // the deficit negated. If the two choices differed, the axis could be scaled without a bar
    // that is drawn.
    carried.insert(carried.end(), {monthlyEto[m], monthlyPpt[m], r.actualEt, r.storage, r.surplus > 0 ? r.surplus : -r.deficit});
  }
  return carried;
}

}  // namespace

std::string balanceChartProblem(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                                const balance::BalanceTable& table, double capacity) {
  // Judges the same list of values that balanceChartSvg scales its axis by, so the answer covers
  // the lines, the bars and the CAD level alike.
  return chartRefusal(drawnValues(monthlyEto, monthlyPpt, table, capacity));
}

std::string balanceChartSvg(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, double capacity, const BalanceChartTitles& titles) {
  balance::MonthTable actualEt{};
  balance::MonthTable storage{};
  std::array<MonthBar, 12> bars{};  // the surplus up, else the deficit down
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    const balance::BalanceRow& r = table.months[m];
    actualEt[m] = r.actualEt;
    storage[m] = r.storage;
    const bool surplus = r.surplus > 0;
    // One bar per month loses nothing: computeBalance gives a surplus only when precipitation
    // exceeds ETo, and then actual ET equals ETo and the deficit is 0. For January with ETo 80 and
    // precipitation 50 the deficit is 30 and the bar is -30; with precipitation 120 the surplus is
    // 40 and the bar is +40.
    bars[m] = surplus ? MonthBar{r.surplus, kSurplusColour, "surplus"} : MonthBar{-r.deficit, kDeficitColour, "deficit"};
  }
  // Bars, lines and the CAD level all take this one axis, so their heights can be compared
  // directly.
  const ValueAxis axis = axisFor(drawnValues(monthlyEto, monthlyPpt, table, capacity), true);
  const std::string cad = "CAD " + chartStoredValue(capacity) + " mm";

  MonthChart chart("Balanço hídrico - " + titles.location,
                   {"ETo: " + titles.method + " - " + cad + " - período " + titles.period + " (" +
                    daysCounted(titles.days) + ")"});
  chart.leftAxis(axis, "mm/mês");
  chart.bars("surplus-deficit", bars, axis, false);
  chart.zeroLine(axis);
  chart.level("cad", capacity, axis, kStorageColour);
  chart.line("precipitation", allMonths(monthlyPpt), axis, false, kPptColour);
  chart.line("eto", allMonths(monthlyEto), axis, false, kEtoColour);
  chart.line("actual-et", allMonths(actualEt), axis, false, kActualEtColour);
  chart.line("storage", allMonths(storage), axis, false, kStorageColour);

  chart.legendEntry(LegendMark::line, kPptColour, "Precipitação (Ppt)");
  chart.legendEntry(LegendMark::line, kEtoColour, "ETo");
  chart.legendEntry(LegendMark::line, kActualEtColour, "ET real (Er)");
  chart.legendEntry(LegendMark::line, kStorageColour, "Armazenamento (Arm)");
  chart.legendEntry(LegendMark::dashedLine, kStorageColour, cad);
  chart.legendEntry(LegendMark::bar, kSurplusColour, "Excedente (Exc)");
  chart.legendEntry(LegendMark::bar, kDeficitColour, "Déficit (Def)");
  // The marks and the caption below must be given the same years, since the caption explains the
  // marks.
  markMonthsOnFewerYears(chart, titles.years);
  chart.caption("Valores mensais: médias dos anos em que o mês tem todos os dias, em mm/mês; Arm e CAD em mm.");
  chart.caption("O déficit é desenhado abaixo de zero; na tabela ele é positivo.");
  captionFewerYears(chart, titles.years);
  return chart.finish();
}

}  // namespace chart
