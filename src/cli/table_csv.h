// The report tables as CSV, with the one decimal of their screens.
#pragma once

#include <string>

#include "balance/water_balance.h"
#include "cli/csv_format.h"
#include "report/climate_table.h"

namespace cli {

// A table value as the screens show it: one decimal, in the convention's decimal mark.
std::string tableNumber(double value, Separator sep);

// Header, the twelve months and the "M/T" row by the month rule (report::ClimateByRule): the
// observation means and totals of the first screen, the five ETo totals of the second,
// "dias", the days counted (in all months for "M/T"), "anos", the years the month's rain
// total rests on (empty for "M/T"), then "FAO56", the FAO-56 totals (empty cells when
// withFao56 is false: no Config.agm to compute them with). A value no year gives is empty.
std::string climateTableCsv(const report::ClimateTable& table, Separator sep, bool withFao56);

// Header, the twelve months and the "Tot" row (empty under N_Ac., Arm and Alt, which have
// no total), the columns of the balance screen, then "CAD": the soil water capacity the
// balance used (mm), on every month.
std::string balanceTableCsv(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, double capacity, Separator sep);

}  // namespace cli
