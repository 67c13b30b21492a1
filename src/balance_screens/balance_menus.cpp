// Menu loops of the water balance: the title bar once on entry, then the menu
// screen again after every deeper menu or balance returns.
#include "balance_screens/balance_menus.h"

#include "balance_screens/water_balance_dialog.h"
#include "kit/menu_screen.h"

namespace screens {
namespace {

constexpr int kModeExit = 3;
constexpr int kMethodExit = 6;
constexpr int kStepExit = 2;
constexpr int kMonthlyStep = 1;
constexpr int kMonthlyPeriodLength = 31;

}  // namespace

void waterBalanceMenu(console::Console& con, BalanceState& state) {
  kit::showTitleBar(con);
  int choice;
  while ((choice = kit::showMenuScreen(con, kit::kBalanceModeMenu)) != kModeExit) {
    state.balanceMode = static_cast<std::int16_t>(choice);
    etoMethodMenu(con, state);
  }
}

void etoMethodMenu(console::Console& con, BalanceState& state) {
  kit::showTitleBar(con);
  int choice;
  while ((choice = kit::showMenuScreen(con, kit::kEtoMethodMenu)) != kMethodExit) {
    state.etoMethod = static_cast<std::int16_t>(choice);
    stepMenu(con, state);
  }
}

void stepMenu(console::Console& con, BalanceState& state) {
  kit::showTitleBar(con);
  int choice;
  while ((choice = kit::showMenuScreen(con, kit::kStepMenu)) != kStepExit) {
    if (choice == kMonthlyStep) {
      state.periodLength = kMonthlyPeriodLength;
      runWaterBalance(con, state);
    }
  }
}

}  // namespace screens
