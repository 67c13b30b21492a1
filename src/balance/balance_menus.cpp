// Menu loops of the water balance: the title bar once on entry, then the menu
// screen again after every deeper menu or balance returns.
#include "balance/balance_menus.h"

#include "balance/water_balance_dialog.h"
#include "shell/menu_screen.h"

namespace balance {
namespace {

constexpr int kModeExit = 3;
constexpr int kMethodExit = 6;
constexpr int kStepExit = 2;
constexpr int kMonthlyStep = 1;
constexpr int kMonthlyPeriodLength = 31;

}  // namespace

void waterBalanceMenu(console::Console& con, shell::ProgramState& state) {
  shell::showTitleBar(con);
  int choice;
  while ((choice = shell::showMenuScreen(con, shell::kBalanceModeMenu)) != kModeExit) {
    state.balanceMode = static_cast<std::int16_t>(choice);
    etoMethodMenu(con, state);
  }
}

void etoMethodMenu(console::Console& con, shell::ProgramState& state) {
  shell::showTitleBar(con);
  int choice;
  while ((choice = shell::showMenuScreen(con, shell::kEtoMethodMenu)) != kMethodExit) {
    state.etoMethod = static_cast<std::int16_t>(choice);
    stepMenu(con, state);
  }
}

void stepMenu(console::Console& con, shell::ProgramState& state) {
  shell::showTitleBar(con);
  int choice;
  while ((choice = shell::showMenuScreen(con, shell::kStepMenu)) != kStepExit) {
    if (choice == kMonthlyStep) {
      state.periodLength = kMonthlyPeriodLength;
      runWaterBalance(con, state);
    }
  }
}

}  // namespace balance
