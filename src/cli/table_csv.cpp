// Writing the climate and balance tables as CSV rows.
#include "cli/table_csv.h"

#include <vector>

#include "numbers/plain_number.h"
#include "numbers/fixed_format.h"
#include "records/date_text.h"

namespace cli {

namespace {

// The label, the fourteen values, the days counted and the FAO-56 total; a month without a
// day has empty value cells, since its zeros are no measurement.
std::vector<std::string> climateRow(const std::string& label, const report::ClimateValues& v, int days,
                                    Separator sep, bool withFao56) {
  std::vector<std::string> row{label};
  for (double value : {v.dryBulbTemp, v.wetBulbTemp, v.maxTemp, v.minTemp, v.relativeHumidity,
                       v.sunshineHours, v.wind, v.panEvaporation, v.precipitation, v.etoPan,
                       v.etoPenman, v.etoRadiation, v.etoLinacre, v.etoHargreaves})
    row.push_back(days > 0 ? tableNumber(value, sep) : std::string());
  row.push_back(std::to_string(days));
  row.push_back(withFao56 && days > 0 ? tableNumber(v.etoFao56, sep) : std::string());
  return row;
}

}  // namespace

std::string tableNumber(double value, Separator sep) { return withDecimalMark(numbers::formatFixed(value, 1), sep); }

std::string climateTableCsv(const report::ClimateTable& table, Separator sep, bool withFao56) {
  std::string csv = formatRow({"mes", "Tbs", "Tbu", "Tmax", "Tmin", "UR%", "INS", "Vento", "ECA", "Chu", "TCA",
                               "Penman", "RadiacaoSolar", "Linacre", "Hargreaves", "dias", "FAO56"},
                              sep);
  int monthDays = 0;
  for (std::size_t m = 0; m < report::kMonths; ++m) {
    csv += formatRow(climateRow(records::monthLabel(m), table.months[m], table.dayCounts[m], sep, withFao56), sep);
    monthDays += table.dayCounts[m];
  }
  // The yearly row as the screen computes it, over twelve months whatever their days.
  csv += formatRow(climateRow("M/T", table.annual, monthDays, sep, withFao56), sep);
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
