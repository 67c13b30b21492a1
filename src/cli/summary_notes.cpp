// The notes on the years of the monthly values.
#include "cli/summary_notes.h"

#include <algorithm>
#include <array>

#include "records/date.h"
#include "records/date_text.h"

namespace cli {

namespace {

// "Fev 1, Mar 2" for the months whose count differs.
template <typename Count>
std::string monthCounts(const std::array<int, 12>& counts, Count differs) {
  // The predicate gets the zero-based month index, which also picks the label and the count. When
  // no month differs the list stays empty, and both callers take that as nothing to say.
  std::string list;
  for (std::size_t m = 0; m < counts.size(); ++m)
    if (differs(m))
      list += (list.empty() ? "" : ", ") + std::string(records::monthLabel(m)) + " " + std::to_string(counts[m]);
  return list;
}

}  // namespace

void noteTotalsOnOtherYears(CommandOutput& output, const report::ClimateTable& table, bool withFao56) {
  struct Total {
    const char* name;  // the CSV column
    double report::ClimateValues::*field;
  };
  static constexpr Total kEtoTotals[] = {{"TCA", &report::ClimateValues::etoPan},
                                         {"Penman", &report::ClimateValues::etoPenman},
                                         {"RadiacaoSolar", &report::ClimateValues::etoRadiation},
                                         {"Linacre", &report::ClimateValues::etoLinacre},
                                         {"Hargreaves", &report::ClimateValues::etoHargreaves},
                                         {"FAO56", &report::ClimateValues::etoFao56}};
  for (const Total& total : kEtoTotals) {
    // Without withFao56 the CSV leaves its FAO56 cells empty, so a note on their years would speak
    // of numbers the reader does not see.
    if (total.field == &report::ClimateValues::etoFao56 && !withFao56) continue;
    const std::size_t q = report::quantityOf(total.field);
    std::array<int, 12> years{};
    for (std::size_t m = 0; m < 12; ++m) years[m] = table.byRule.years[m][q];
    // Any difference counts: a total resting on more years than the rain is listed too. The number
    // shown is the ETo total's own, so 1 year of Penman against 2 of rain in February gives "Fev
    // 1".
    const std::string list = monthCounts(
        years, [&](std::size_t m) { return years[m] != table.byRule.years[m][report::kPrecipitationQuantity]; });
    if (!list.empty()) output.error(std::string(total.name) + ": contado em outros anos que a chuva (anos): " + list);
  }
}

void noteMonthsOnFewerYears(CommandOutput& output, const balance::BalanceRun& run) {
  const chart::ChartYears years = balanceChartYears(run);
  const std::string list = monthCounts(years.months, [&](std::size_t m) { return years.months[m] < years.period; });
  if (list.empty()) return;
  output.error("balanço: meses com menos anos completos que os " + std::to_string(years.period) +
               " do período: " + list);
}

std::string monthsWithoutCompleteYear(const balance::BalanceRun& run) {
  // Tested before the months are listed: with no day counted, the period itself is the reason to
  // give.
  if (run.means.countedDays == 0) return "nenhum dia do arquivo cai no período; não há médias";
  std::string months;
  // The months here count from 1 and monthLabel from 0, hence the m - 1; a 0 in the list would
  // wrap to a huge index in the cast.
  for (int m : run.monthsWithoutYear)
    months += (months.empty() ? "" : ", ") + std::string(records::monthLabel(static_cast<std::size_t>(m - 1)));
  return "sem ano completo (todos os dias com ETo e chuva) em " + months + "; não há balanço";
}

chart::ChartYears balanceChartYears(const balance::BalanceRun& run) {
  chart::ChartYears years;
  const balance::MeansByRule& rule = run.means.byRule;
  years.period = rule.periodYears;
  // The scarcer of the two sets the count: 1 year of ETo and 2 of rain give 1, which
  // noteMonthsOnFewerYears lists when the period has 2.
  for (std::size_t m = 0; m < 12; ++m) years.months[m] = std::min(rule.etoYears[m], rule.pptYears[m]);
  return years;
}

}  // namespace cli
