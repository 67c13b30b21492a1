// What the report and the balance say on standard error about the years their monthly values
// rest on, and the balance's refusal when a month has none.
#pragma once

#include <string>

#include "balance/balance_run.h"
#include "chart/chart_years.h"
#include "cli/command_output.h"
#include "report/climate_table.h"

namespace cli {

// One line for each ETo total (FAO-56 too, withFao56) whose years differ from those of the
// rain in some month, the "anos" of the CSV: "Penman: contado em outros anos que a chuva
// (anos): Fev 1, Mar 1".
void noteTotalsOnOtherYears(CommandOutput& output, const report::ClimateTable& table, bool withFao56);

// The balance's months that rest on fewer complete years than the period has, when any:
// "balanço: meses com menos anos completos que os 2 do período: Fev 1, Mar 1".
void noteMonthsOnFewerYears(CommandOutput& output, const balance::BalanceRun& run);

// Why a balance by the month rule has no table (after the station's name).
std::string monthsWithoutCompleteYear(const balance::BalanceRun& run);

// The years of each month of the balance (the fewer of its ETo and its rain).
chart::ChartYears balanceChartYears(const balance::BalanceRun& run);

}  // namespace cli
