// Reports: the same file passes as the report screens, printed as CSV.
#include "cli/report_commands.h"

#include "balance/balance_run.h"
#include "eto/eto_method.h"
#include "chart/balance_chart.h"
#include "cli/summary_notes.h"
#include "chart/climate_chart.h"
#include "cli/chart_file.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/problem_text.h"
#include "numbers/plain_number.h"
#include "cli/station_name.h"
#include "cli/table_csv.h"
#include "store/file_store.h"
#include "eto/fao56_eto.h"
#include "records/station_file.h"
#include "report/climate_file_report.h"

#include <functional>
#include <limits>

namespace cli {


int runClimateReport(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;
  // A chart of FAO-56 cannot go without Config.agm; the FAO56 column can stay empty.
  const bool chartOnFao56 = !invocation.svgPath.empty() && invocation.method == eto::EtoMethod::fao56;
  const std::optional<records::SiteConfig> site = chartOnFao56 ? currentSite(output) : siteForFao56Column(output);
  if (chartOnFao56 && !site) return kExitBadData;
  report::DailyFao56 fao56;
  Fao56EstimateCount estimates;
  std::optional<eto::Fao56Site> fao56Site;
  if (site) {
    fao56Site.emplace(*site, invocation.windHeight, invocation.krs);
    fao56 = [&fao56Site, &estimates](const records::DailyRecord& day) {
      const eto::Fao56Day fao56Day = fao56Site->dayOfStoredDay(day);
      if (fao56Day.eto) estimates.add(fao56Day.estimated);
      return fao56Day.eto;
    };
  }
  // A fresh run has counted no line before: "DATA INICIAL" starts from 0/0. The last line is
  // not shown here, so only the values the report reads are converted.
  report::ClimateFileReport result = report::buildClimateTable(
      *name, {invocation.fromYear, invocation.toYear}, report::DayMonth{}, fao56, report::kClimateReportFields);
  if (!result.ok()) {
    output.error(result.error);
    return kExitBadData;
  }
  // The screen shows a table of zeros; on the command line that would read as data.
  if (result.table.countedDays == 0) {
    output.error(*name + ": nenhum dia do arquivo cai nos anos de " +
                 numbers::plainStoredValue(invocation.fromYear) + " a " + numbers::plainStoredValue(invocation.toYear) +
                 "; não há médias");
    return kExitBadData;
  }
  if (!invocation.svgPath.empty()) {
    const std::string from = numbers::plainStoredValue(invocation.fromYear);
    const std::string to = numbers::plainStoredValue(invocation.toYear);
    const chart::ClimateChartTitles titles{chart::stationTitle(*name),
                                    from == to ? "ano de " + from : "anos de " + from + " a " + to,
                                    chart::countedPeriod(result.table.firstCountedDay, result.table.lastCountedDay),
                                    result.table.countedDays, result.table.byRule.periodYears};
    if (!writeChart(invocation.svgPath, chart::climateChartProblem(result.table, invocation.method),
                    [&] { return chart::climateChartSvg(result.table, invocation.method, titles); }, output))
      return kExitBadData;
  }
  noteDaysWithoutFao56(output, result.table.daysWithoutFao56);
  noteFao56Estimates(output, estimates);
  noteTotalsOnOtherYears(output, result.table, site.has_value());
  output.write(climateTableCsv(result.table, invocation.separator, site.has_value()));
  return output.finish() ? kExitOk : kExitBadData;
}

int runWaterBalance(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;
  const bool partial = invocation.fromDate.has_value();
  balance::BalancePeriod period;
  if (partial) period = {*invocation.fromDate, *invocation.toDate};
  eto::DailyEto dailyEto;  // FAO-56 only
  long daysWithoutFao56 = 0;
  Fao56EstimateCount estimates;
  std::optional<eto::Fao56Site> fao56Site;
  if (invocation.method == eto::EtoMethod::fao56) {
    const std::optional<records::SiteConfig> site = currentSite(output);
    if (!site) return kExitBadData;
    fao56Site.emplace(*site, invocation.windHeight, invocation.krs);
    // A day without a value is a missing value: its month of that year is not complete.
    dailyEto = [&fao56Site, &daysWithoutFao56, &estimates](const records::DailyRecord& day) {
      const eto::Fao56Day fao56Day = fao56Site->dayOfStoredDay(day);
      if (!fao56Day.eto) ++daysWithoutFao56;
      else estimates.add(fao56Day.estimated);
      return fao56Day.eto.value_or(std::numeric_limits<double>::quiet_NaN());
    };
  }
  const balance::BalanceMode mode = partial ? balance::BalanceMode::period : balance::BalanceMode::whole;
  constexpr balance::BalanceArithmetic kRule = balance::BalanceArithmetic::monthRule;
  // A stored ETo by its method, so that the pass converts only the values it adds.
  balance::BalanceRun run =
      invocation.method == eto::EtoMethod::fao56
          ? balance::runBalanceOverFile(*name, mode, dailyEto, period, balance::kMonthlyStep,
                                        invocation.soilWaterCapacity, kRule)
          : balance::runBalanceOverFile(*name, mode, invocation.method, period, balance::kMonthlyStep,
                                        invocation.soilWaterCapacity, kRule);
  noteDaysWithoutFao56(output, daysWithoutFao56);
  noteFao56Estimates(output, estimates);
  switch (run.status) {
    case balance::BalanceRunStatus::ok: break;
    case balance::BalanceRunStatus::fileError: output.error(run.error); return kExitBadData;
    case balance::BalanceRunStatus::noYears:  // the screens' year count only; the rule has none
    case balance::BalanceRunStatus::incompleteMonths:
      output.error(*name + ": " + monthsWithoutCompleteYear(run));
      return kExitBadData;
  }
  noteMonthsOnFewerYears(output, run);

  if (!invocation.svgPath.empty()) {
    const chart::BalanceChartTitles titles{chart::stationTitle(*name),
                                    std::string(eto::methodTitle(invocation.method)),
                                    chart::countedPeriod(run.means.firstCountedDay, run.means.lastCountedDay),
                                    run.means.countedDays, balanceChartYears(run)};
    const double capacity = invocation.soilWaterCapacity;
    if (!writeChart(invocation.svgPath, chart::balanceChartProblem(run.monthlyEto, run.monthlyPpt, run.table, capacity),
                    [&] { return chart::balanceChartSvg(run.monthlyEto, run.monthlyPpt, run.table, capacity, titles); },
                    output))
      return kExitBadData;
  }
  output.write(balanceTableCsv(run.monthlyEto, run.monthlyPpt, run.table, invocation.soilWaterCapacity,
                               invocation.separator));
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
