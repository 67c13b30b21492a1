// Layout of the two climate report screens.
#include "report_screens/climate_report_screens.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/cp850.h"
#include "numbers/fixed_format.h"
#include "records/date_text.h"
#include "kit/rule_note.h"
#include "kit/screen_kit.h"

namespace screens {

namespace {

constexpr int kRuleLength = 76;
constexpr int kValueWidth = 7;

// A value no year of the month gives (the month rule) shows as missing, never as 0.0.
std::string value(double v) {
  if (std::isnan(v)) return std::string(kValueWidth - kit::kMissingMark.size(), ' ') + std::string(kit::kMissingMark);
  return numbers::formatRight(v, kValueWidth, 1);
}

// The values shown: the arithmetic of the screens for a record without holes; the month rule
// as soon as a counted value is missing.
bool shownByRule(const report::ClimateTable& table) { return table.byRule.missingShownValues() > 0; }

const std::array<report::ClimateValues, report::kMonths>& shownMonths(const report::ClimateTable& table) {
  return shownByRule(table) ? table.byRule.months : table.months;
}

const report::ClimateValues& shownAnnual(const report::ClimateTable& table) {
  return shownByRule(table) ? table.byRule.annual : table.annual;
}

// The lower "=" rule; with missing values it says how many and which rule the values follow.
std::string lowerRule(const report::ClimateTable& table) {
  if (!shownByRule(table)) return std::string(kRuleLength, '=');
  return kit::ruleWithNote('=', kRuleLength,
                           " " + kit::missingValuesText(table.byRule.missingShownValues()) +
                               console::cp("; médias pela regra OMM, totais de meses completos "));
}

std::string date(double day, double month, double year) {
  return numbers::formatWhole(day) + "/" + numbers::formatWhole(month) + "/" + numbers::formatWhole(year);
}

// "DATA FINAL": the last day counted. (Its day and month once came from the file's last line
// and its year from the typed end year, a date the data never had unless the period ended
// with the file.) Without a counted day, the file's last line and the end year as before.
std::string finalDate(const report::ClimateTable& table, const ClimateReportHeading& heading) {
  if (table.countedDays == 0) return date(table.lastLineDate.day, table.lastLineDate.month, heading.period.endYear);
  return date(table.lastCountedDay.day, table.lastCountedDay.month, table.lastCountedDay.year);
}

// The "-" rule under the dates; by the rule, with a month in progress whose days a value
// rests on, it names the month and its days: " Mar/2025 em curso: 15 dias ".
std::string upperRule(const report::ClimateTable& table) {
  const report::ClimateByRule::MonthInProgress& month = table.byRule.inProgress;
  if (!shownByRule(table) || month.month == 0 ||
      !table.byRule.restsOnMonthInProgress[static_cast<std::size_t>(month.month - 1)])
    return std::string(kRuleLength, '-');
  return kit::ruleWithNote('-', kRuleLength,
                           " " + std::string(records::monthLabel(static_cast<std::size_t>(month.month - 1))) +
                               "/" + std::to_string(month.year) + " em curso: " + std::to_string(month.days) +
                               (month.days == 1 ? " dia " : " dias "));
}

// Tbs, Tbu, Tmax, Tmin, UR%, INS, Vento, ECA and Chu with one space between them.
std::string observationRow(const report::ClimateValues& v) {
  const double shown[] = {v.dryBulbTemp,   v.wetBulbTemp, v.maxTemp,        v.minTemp,
                          v.relativeHumidity, v.sunshineHours, v.wind, v.panEvaporation,
                          v.precipitation};
  std::string row;
  for (double x : shown) {
    if (!row.empty()) row += ' ';
    row += value(x);
  }
  return row;
}

// TCA, Penman, solar radiation, Linacre and Hargreaves, under the words of their header.
std::string evapotranspirationRow(const report::ClimateValues& v) {
  return value(v.etoPan) + std::string(6, ' ') + value(v.etoPenman) + std::string(8, ' ') +
         value(v.etoRadiation) + std::string(8, ' ') + value(v.etoLinacre) + std::string(7, ' ') +
         value(v.etoHargreaves);
}

// A rule or prompt at column 3 of a screen row, in a one-row window so that nothing scrolls.
void writeAtColumn3(console::Console& con, int screenRow, std::string_view cp850) {
  con.setWindow(3, screenRow, 79, screenRow);
  con.write(cp850);
}

void writeTitle(console::Console& con, std::string_view utf8Title, const std::string& locationName) {
  // A title longer than the row wraps inside its one-row window.
  con.setWindow(3, 3, 79, 3);
  con.write(console::cp(utf8Title) + locationName);
}

const std::string kDoubleRule(kRuleLength, '=');
const std::string kSingleRule(kRuleLength, '-');

}  // namespace

void drawMeteorologicalScreen(console::Console& con, const report::ClimateTable& table,
                              const ClimateReportHeading& heading) {
  kit::openWindow(con, kit::kMenuArea);
  con.textBackground(kit::kBlue);
  con.clearWindow();

  con.setWindow(3, 4, 79, 20);
  con.textColor(kit::kGreen);
  con.writeLine(kDoubleRule);
  con.writeLine("               DATA INICIAL: " +
                date(table.firstCountedDate.day, table.firstCountedDate.month, heading.period.startYear) +
                " DATA FINAL: " + finalDate(table, heading));
  con.writeLine(upperRule(table));

  con.setWindow(3, 7, 79, 23);
  con.writeLine(" MES ");
  for (std::size_t month = 0; month < report::kMonths; ++month)
    con.writeLine(" " + std::string(records::monthLabel(month)) + " ");
  con.writeLine();
  con.writeLine(" M/T ");

  con.setWindow(9, 7, 79, 20);
  con.write("  Tbs     Tbu    Tmax    Tmin     UR%     INS   Vento     ECA     Chu");

  con.setWindow(7, 8, 79, 20);
  con.textColor(kit::kWhite);
  for (const report::ClimateValues& month : shownMonths(table)) con.writeLine(observationRow(month));
  con.setWindow(7, 21, 79, 22);
  con.writeLine(observationRow(shownAnnual(table)));

  con.textColor(kit::kGreen);
  writeAtColumn3(con, 20, kSingleRule);
  writeAtColumn3(con, 22, lowerRule(table));
  con.textColor(kit::kWhite);
  writeAtColumn3(con, 23, "  Pressione a tecla <Print Screen> para imprimir ou <Esc> para continuar.");
  writeTitle(con, "            DADOS METEOROLOGICOS - MÉDIAS OU TOTAIS, ", heading.locationName);
}

void drawEvapotranspirationScreen(console::Console& con, const report::ClimateTable& table,
                                  const ClimateReportHeading& heading) {
  con.textColor(kit::kWhite);
  writeTitle(con, "   DADOS METEOROLOGICOS - MÉDIAS E TOTAIS - EVAPOTRANSPIRAÇOES, ", heading.locationName);

  con.setWindow(9, 7, 79, 20);
  con.writeLine(console::cp("    TCA       PENMAN     RADIAÇAO SOLAR     LINACRE      HARGREAVES   "));

  con.setWindow(7, 8, 79, 20);
  con.clearWindow();
  for (const report::ClimateValues& month : shownMonths(table)) con.writeLine("  " + evapotranspirationRow(month));

  // One row: a line end here would scroll the totals away.
  con.setWindow(8, 21, 79, 21);
  con.clearWindow();
  con.write(" " + evapotranspirationRow(shownAnnual(table)));

  writeAtColumn3(con, 23, "   Pressione a tecla <Print Screen> para imprimir ou <Enter> para voltar.");
  con.textColor(kit::kGreen);
  writeAtColumn3(con, 20, kSingleRule);

  // The typed line echoes in the blank cells behind the prompt and wraps there only.
  con.setWindow(76, 23, 80, 23);
  con.textColor(kit::kWhite);
}

}  // namespace screens
