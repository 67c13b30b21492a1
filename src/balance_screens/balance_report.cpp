// Lays out the water balance report; every block is written in its own window.
#include "balance_screens/balance_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/cp850.h"
#include "numbers/fixed_format.h"
#include "balance/water_balance.h"
#include "records/config_file.h"
#include "records/date_text.h"
#include "kit/rule_note.h"
#include "records/daily_record.h"
#include "kit/screen_kit.h"

namespace screens {
namespace {

constexpr int kRuleWidth = 76;
constexpr int kTitleWidth = 77;  // screen columns 3 to 79
constexpr int kValueWidth = 7;
constexpr int kValueDecimals = 1;
// Rows inside the windows that start on screen row 7.
constexpr int kFirstMonthRow = 2;
constexpr int kTotalRow = 15;

// One of the nine columns: its window's left edge and bottom, its head, its
// twelve values and, for six of them, the total.
struct Column {
  int left;
  int bottom;
  std::string_view head;
  balance::MonthTable values;
  bool hasTotal;
  double total;
};

balance::MonthTable field(const balance::BalanceTable& table, double balance::BalanceRow::*member) {
  balance::MonthTable values{};
  for (std::size_t m = 0; m < balance::kMonths; ++m) values[m] = table.months[m].*member;
  return values;
}

// Texts are cut rather than wrapped, so that a long one cannot push the rows below.
void writeCut(console::Console& con, const std::string& cp850, int width) {
  con.write(std::string_view(cp850).substr(0, static_cast<std::size_t>(width)));
}

// "3.5" for 3.5, "50" for 50: the CAD as the command line takes it.
std::string plainCad(double cad) {
  std::string text = numbers::formatFixed(cad, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// The "-" rule under the dates: the screens compute with a CAD of 100 mm; when Config.agm
// holds another (as a technician typed it in "Altera Configuraçäo"), the rule says so, with
// the command that uses it.
std::string upperRule() {
  const records::SiteConfigLoad load = records::loadSiteConfig();
  const double cad = load.config.soilWaterCapacity;
  if (load.status != records::FileStatus::Ok || !(cad > 0) || cad == balance::kSoilWaterCapacity)
    return std::string(kRuleWidth, '-');
  return kit::ruleWithNote('-', kRuleWidth,
                           console::cp(" CAD 100 mm; a do Config.agm é " + plainCad(cad) + ": solanta balance ... --cad " +
                                       plainCad(cad) + " "));
}

void writeHeading(console::Console& con, const BalanceState& state, const balance::BalanceRun& run) {
  records::Date start = run.means.firstRecordDate;
  records::Date end = run.means.lastRecordDate;
  if (state.balanceMode == static_cast<int>(balance::BalanceMode::period)) {
    start = {state.periodStartDay, state.periodStartMonth, state.periodStartYear};
    end = {state.periodEndDay, state.periodEndMonth, state.periodEndYear};
  }
  con.setWindow(3, 4, 79, 20);
  con.textColor(kit::kGreen);
  con.write(std::string(kRuleWidth, '='));
  con.gotoXY(1, 2);
  writeCut(con, console::cp("       BALANÇO HÍDRICO - DATA INICIAL: ") + records::formatDate(start) + " DATA FINAL: " +
                    records::formatDate(end), kRuleWidth);
  con.gotoXY(1, 3);
  con.write(upperRule());
}

void writeMonthLabels(console::Console& con) {
  con.setWindow(3, 7, 79, 23);
  con.textColor(kit::kGreen);
  con.write(console::cp(" MÊS "));
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    con.gotoXY(1, kFirstMonthRow + static_cast<int>(m));
    con.write(" " + std::string(records::monthLabel(m)) + " ");
  }
  con.gotoXY(1, kTotalRow);
  con.write(" Tot ");
}

// A value right-aligned in its 7 cells; one no year gives shows as missing, never as 0.0.
std::string cell(double value) {
  if (records::isMissing(value))
    return std::string(kValueWidth - kit::kMissingMark.size(), ' ') + std::string(kit::kMissingMark);
  return numbers::formatRight(value, kValueWidth, kValueDecimals);
}

void writeColumn(console::Console& con, const Column& column) {
  con.setWindow(column.left, 7, 79, column.bottom);
  con.textColor(kit::kGreen);
  con.write(column.head);
  con.textColor(kit::kWhite);
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    con.gotoXY(1, kFirstMonthRow + static_cast<int>(m));
    con.write(cell(column.values[m]));
  }
  if (column.hasTotal) {
    con.gotoXY(1, kTotalRow);
    con.write(cell(column.total));
  }
}

void writeColumns(console::Console& con, const balance::BalanceRun& run) {
  const balance::BalanceTable& t = run.table;
  const Column columns[] = {
      {7, 23, "    ETo", run.monthlyEto, true, t.total.eto},
      {15, 23, "    Ppt", run.monthlyPpt, true, t.total.ppt},
      {24, 23, "  P-ETo", field(t, &balance::BalanceRow::pMinusEto), true, t.total.pMinusEto},
      {32, 21, "  N_Ac.", field(t, &balance::BalanceRow::accumulatedNegative), false, 0},
      {40, 21, "    Arm", field(t, &balance::BalanceRow::storage), false, 0},
      {48, 21, "    Alt", field(t, &balance::BalanceRow::storageChange), false, 0},
      {56, 23, "     Er", field(t, &balance::BalanceRow::actualEt), true, t.total.actualEt},
      {64, 23, "    Def", field(t, &balance::BalanceRow::deficit), true, t.total.deficit},
      {71, 23, "    Exc", field(t, &balance::BalanceRow::surplus), true, t.total.surplus},
  };
  for (const Column& column : columns) writeColumn(con, column);
}

// The "-" rule above the totals: by the rule, the years each month rests on when one rests on
// fewer than the period has (" anos de cada mês, de 3: Mar 2 Abr 1 "), or how many such
// months there are when the list does not fit.
std::string monthsRule(const balance::BalanceRun& run) {
  const balance::MeansByRule& rule = run.means.byRule;
  if (!run.byRule) return std::string(kRuleWidth, '-');
  std::string list;
  int fewer = 0;
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    const int years = std::min(rule.etoYears[m], rule.pptYears[m]);
    if (years >= rule.periodYears) continue;
    ++fewer;
    list += std::string(records::monthLabel(m)) + " " + std::to_string(years) + " ";
  }
  if (fewer == 0) return std::string(kRuleWidth, '-');
  const std::string period = std::to_string(rule.periodYears);
  std::string note = console::cp(" anos de cada mês, de " + period + ": ") + list;
  if (note.size() > static_cast<std::size_t>(kRuleWidth) - 4)
    note = " " + std::to_string(fewer) + console::cp(" meses com menos anos que os " + period + " do período ");
  return kit::ruleWithNote('-', kRuleWidth, note);
}

void writeRule(console::Console& con, int row, const std::string& rule) {
  con.setWindow(3, row, 79, row);
  con.textColor(kit::kGreen);
  con.write(rule);
}

// The lower "=" rule; when the run followed the month rule it says how many values were
// missing and what the monthly values are made of.
std::string lowerRule(const balance::BalanceRun& run) {
  if (!run.byRule) return std::string(kRuleWidth, '=');
  return kit::ruleWithNote('=', kRuleWidth,
                           " " + kit::missingValuesText(run.missingValues()) +
                               console::cp(": ETo e chuva de cada mês só dos anos completos "));
}

void writeTitle(console::Console& con, const BalanceState& state) {
  const std::string label = console::cp(eto::methodLabel(static_cast<eto::EtoMethod>(state.etoMethod)));
  // One column wider than the title's 77 cells, so that a text that fills
  // them does not wrap and scroll the one-row window blank.
  con.setWindow(3, 3, 80, 3);
  con.textColor(kit::kWhite);
  writeCut(con, console::cp("        Dados da ETo calculados pela fórmula: ") + label + ", " + state.station.shown(),
           kTitleWidth);
}

}  // namespace

void showBalanceReport(console::Console& con, const BalanceState& state, const balance::BalanceRun& run) {
  kit::openWindow(con, kit::kMenuArea);
  con.textBackground(kit::kBlue);
  con.clearWindow();
  writeHeading(con, state, run);
  writeMonthLabels(con);
  writeColumns(con, run);
  writeRule(con, 20, monthsRule(run));
  writeRule(con, 22, lowerRule(run));
  con.setWindow(3, 23, 79, 23);
  con.textColor(kit::kWhite);
  con.write("    Pressione a tecla <Print Screen> para imprimir ou <Esc> para voltar.    ");
  writeTitle(con, state);
  // The key stays pending; the step menu discards it before reading its choice.
  con.waitForKey();
}

}  // namespace screens
