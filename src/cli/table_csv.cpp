// Writing the climate and balance tables as CSV rows.
#include "cli/table_csv.h"

#include <cmath>
#include <vector>

#include "numbers/plain_number.h"
#include "numbers/fixed_format.h"
#include "records/daily_record.h"
#include "records/date_text.h"

namespace cli {

namespace {

// A value of the table by the rule: empty where no year of the month passes.
std::string ruleNumber(double value, Separator sep) { return records::isMissing(value) ? std::string() : tableNumber(value, sep); }

// The days of a month of the table: observed (at least one reading) and not observed.
struct MonthDays {
  int observed = 0;
  int notObserved = 0;
};

// The label, the fourteen values, the days observed and not observed, the years of the rain
// total, for the month in progress the days it holds, and the FAO-56 total (last, as ever).
std::vector<std::string> climateRow(const std::string& label, const report::ClimateValues& v, MonthDays days,
                                    const std::string& years, Separator sep, bool withFao56,
                                    const std::string& inProgress) {
  std::vector<std::string> row{label};
  for (std::size_t q = 0; q < report::kShownQuantities; ++q) row.push_back(ruleNumber(v.*report::kClimateFields[q], sep));
  row.push_back(std::to_string(days.observed));
  row.push_back(std::to_string(days.notObserved));
  row.push_back(years);
  row.push_back(inProgress);
  row.push_back(withFao56 ? ruleNumber(v.etoFao56, sep) : std::string());
  return row;
}

}  // namespace

std::string tableNumber(double value, Separator sep) { return withDecimalMark(numbers::formatFixed(value, 1), sep); }

std::string climateTableCsv(const report::ClimateTable& table, Separator sep, bool withFao56) {
  std::string csv = formatRow({"mes", "Tbs", "Tbu", "Tmax", "Tmin", "UR%", "INS", "Vento", "ECA", "Chu", "TCA",
                               "Penman", "RadiacaoSolar", "Linacre", "Hargreaves", "dias", "sem_obs", "anos",
                               "em_curso", "FAO56"},
                              sep);
  const report::ClimateByRule& rule = table.byRule;
  MonthDays yearDays;
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    const std::string years = std::to_string(rule.years[m][report::kPrecipitationQuantity]);
    const MonthDays days{table.dayCounts[m] - table.notObservedDays[m], table.notObservedDays[m]};
    const bool inProgress = rule.inProgress.month == static_cast<int>(m) + 1 && rule.restsOnMonthInProgress[m];
    csv += formatRow(climateRow(records::monthLabel(m), rule.months[m], days, years, sep, withFao56,
                                inProgress ? std::to_string(rule.inProgress.days) : std::string()),
                     sep);
    yearDays.observed += days.observed;
    yearDays.notObserved += days.notObserved;
  }
  // Each month's total rests on its own years: the yearly row has no one count of years.
  csv += formatRow(climateRow("M/T", rule.annual, yearDays, "", sep, withFao56, ""), sep);
  return csv;
}

std::string balanceTableCsv(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, double capacity, Separator sep) {
  const std::string cad = withDecimalMark(numbers::plainStoredValue(capacity), sep);
  std::string csv = formatRow({"mes", "ETo", "Ppt", "P-ETo", "N_Ac.", "Arm", "Alt", "Er", "Def", "Exc", "CAD"}, sep);
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    const balance::BalanceRow& r = table.months[m];
    csv += formatRow({records::monthLabel(m), tableNumber(monthlyEto[m], sep), tableNumber(monthlyPpt[m], sep),
                      tableNumber(r.pMinusEto, sep), tableNumber(r.accumulatedNegative, sep),
                      tableNumber(r.storage, sep), tableNumber(r.storageChange, sep),
                      tableNumber(r.actualEt, sep), tableNumber(r.deficit, sep), tableNumber(r.surplus, sep), cad},
                     sep);
  }
  const balance::BalanceTotals& t = table.total;
  csv += formatRow({"Tot", tableNumber(t.eto, sep), tableNumber(t.ppt, sep), tableNumber(t.pMinusEto, sep), "", "",
                    "", tableNumber(t.actualEt, sep), tableNumber(t.deficit, sep), tableNumber(t.surplus, sep), ""},
                   sep);
  return csv;
}

}  // namespace cli
