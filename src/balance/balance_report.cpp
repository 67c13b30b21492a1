// Lays out the water balance report; every block is written in its own window.
#include "balance/balance_report.h"

#include <string>

#include "console/cp850.h"
#include "shell/fixed_format.h"
#include "shell/screen_kit.h"

namespace balance {
namespace {

constexpr int kRuleWidth = 76;
constexpr int kTitleWidth = 77;  // screen columns 3 to 79
constexpr int kValueWidth = 7;
constexpr int kValueDecimals = 1;
// Rows inside the windows that start on screen row 7.
constexpr int kFirstMonthRow = 2;
constexpr int kTotalRow = 15;

constexpr std::string_view kMonthLabels[kMonths] = {" Jan ", " Fev ", " Mar ", " Abr ", " Mai ", " Jun ",
                                                    " Jul ", " Ago ", " Set ", " Out ", " Nov ", " Dez "};

// One of the nine columns: its window's left edge and bottom, its head, its
// twelve values and, for six of them, the total.
struct Column {
  int left;
  int bottom;
  std::string_view head;
  MonthTable values;
  bool hasTotal;
  double total;
};

MonthTable field(const BalanceTable& table, double BalanceRow::*member) {
  MonthTable values{};
  for (std::size_t m = 0; m < kMonths; ++m) values[m] = table.months[m].*member;
  return values;
}

std::string dateText(const BalanceDate& date) {
  return shell::formatWhole(date.day) + "/" + shell::formatWhole(date.month) + "/" + shell::formatWhole(date.year);
}

// Texts are cut rather than wrapped, so that a long one cannot push the rows below.
void writeCut(console::Console& con, const std::string& cp850, int width) {
  con.write(std::string_view(cp850).substr(0, static_cast<std::size_t>(width)));
}

void writeHeading(console::Console& con, const shell::ProgramState& state, const BalanceRun& run) {
  BalanceDate start = run.means.firstRecordDate;
  BalanceDate end = run.means.lastRecordDate;
  if (state.balanceMode == static_cast<int>(BalanceMode::period)) {
    start = {state.periodStartDay, state.periodStartMonth, state.periodStartYear};
    end = {state.periodEndDay, state.periodEndMonth, state.periodEndYear};
  }
  con.setWindow(3, 4, 79, 20);
  con.textColor(shell::kGreen);
  con.write(std::string(kRuleWidth, '='));
  con.gotoXY(1, 2);
  writeCut(con, console::cp("       BALANÇO HÍDRICO - DATA INICIAL: ") + dateText(start) + " DATA FINAL: " +
                    dateText(end), kRuleWidth);
  con.gotoXY(1, 3);
  con.write(std::string(kRuleWidth, '-'));
}

void writeMonthLabels(console::Console& con) {
  con.setWindow(3, 7, 79, 23);
  con.textColor(shell::kGreen);
  con.write(console::cp(" MÊS "));
  for (std::size_t m = 0; m < kMonths; ++m) {
    con.gotoXY(1, kFirstMonthRow + static_cast<int>(m));
    con.write(kMonthLabels[m]);
  }
  con.gotoXY(1, kTotalRow);
  con.write(" Tot ");
}

void writeColumn(console::Console& con, const Column& column) {
  con.setWindow(column.left, 7, 79, column.bottom);
  con.textColor(shell::kGreen);
  con.write(column.head);
  con.textColor(shell::kWhite);
  for (std::size_t m = 0; m < kMonths; ++m) {
    con.gotoXY(1, kFirstMonthRow + static_cast<int>(m));
    con.write(shell::formatRight(column.values[m], kValueWidth, kValueDecimals));
  }
  if (column.hasTotal) {
    con.gotoXY(1, kTotalRow);
    con.write(shell::formatRight(column.total, kValueWidth, kValueDecimals));
  }
}

void writeColumns(console::Console& con, const BalanceRun& run) {
  const BalanceTable& t = run.table;
  const Column columns[] = {
      {7, 23, "    ETo", run.means.monthlyEto, true, t.total.eto},
      {15, 23, "    Ppt", run.means.monthlyPpt, true, t.total.ppt},
      {24, 23, "  P-ETo", field(t, &BalanceRow::pMinusEto), true, t.total.pMinusEto},
      {32, 21, "  N_Ac.", field(t, &BalanceRow::accumulatedNegative), false, 0},
      {40, 21, "    Arm", field(t, &BalanceRow::storage), false, 0},
      {48, 21, "    Alt", field(t, &BalanceRow::storageChange), false, 0},
      {56, 23, "     Er", field(t, &BalanceRow::actualEt), true, t.total.actualEt},
      {64, 23, "    Def", field(t, &BalanceRow::deficit), true, t.total.deficit},
      {71, 23, "    Exc", field(t, &BalanceRow::surplus), true, t.total.surplus},
  };
  for (const Column& column : columns) writeColumn(con, column);
}

void writeRule(console::Console& con, int row, char glyph) {
  con.setWindow(3, row, 79, row);
  con.textColor(shell::kGreen);
  con.write(std::string(kRuleWidth, glyph));
}

void writeTitle(console::Console& con, const shell::ProgramState& state) {
  const std::string label = console::cp(methodLabel(static_cast<EtoMethod>(state.etoMethod)));
  // One column wider than the title's 77 cells, so that a text that fills
  // them does not wrap and scroll the one-row window blank.
  con.setWindow(3, 3, 80, 3);
  con.textColor(shell::kWhite);
  writeCut(con, console::cp("        Dados da ETo calculados pela fórmula: ") + label + ", " + state.locationName,
           kTitleWidth);
}

}  // namespace

std::string_view methodLabel(EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return "Penman";
    case EtoMethod::pan: return "Tanque Classe A";
    case EtoMethod::radiation: return "Radiaçäo Solar";
    case EtoMethod::hargreaves: return "Hargreaves";
    case EtoMethod::linacre: return "Linacre";
  }
  return {};
}

void showBalanceReport(console::Console& con, const shell::ProgramState& state, const BalanceRun& run) {
  shell::openWindow(con, shell::kMenuArea);
  con.textBackground(shell::kBlue);
  con.clearWindow();
  writeHeading(con, state, run);
  writeMonthLabels(con);
  writeColumns(con, run);
  writeRule(con, 20, '-');
  writeRule(con, 22, '=');
  con.setWindow(3, 23, 79, 23);
  con.textColor(shell::kWhite);
  con.write("    Pressione a tecla <Print Screen> para imprimir ou <Esc> para voltar.    ");
  writeTitle(con, state);
  // The key stays pending; the step menu discards it before reading its choice.
  con.waitForKey();
}

}  // namespace balance
