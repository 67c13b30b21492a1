// The main menu and Clima menu loops: each choice runs one operation that returns here.
#include "app/main_menu.h"

#include "app/closing_screen.h"
#include "balance_screens/balance_menus.h"
#include "config_screens/config_screens.h"
#include "entry_screens/append_days.h"
#include "entry_screens/start_station_file.h"
#include "kit/menu_screen.h"
#include "report_screens/climate_report_dialog.h"

namespace app {

namespace {

// Two nested loops show a menu, run the chosen screen and show the menu again until the exit
// number comes back. Both work on the caller's session, so what one screen leaves in it is there
// for the next. An exception such as console::InputExhausted passes through both loops and skips
// the closing screen.
constexpr int kMainExit = 5;
constexpr int kClimaExit = 4;

}  // namespace

void runMainMenu(console::Console& con, SessionState& session) {
  kit::showTitleBar(con);
  int choice;
  do {
    choice = kit::showMenuScreen(con, kit::kMainMenu);
    switch (choice) {
      case 1: runClimaMenu(con, session); break;
      case 2: screens::viewSiteConfig(con); break;
      case 3: screens::editSiteConfig(con); break;
      case 4: screens::waterBalanceMenu(con, session.balance); break;
      // The exit choice, 5, also lands here: nothing runs, and the loop condition then ends the
      // menu.
      default: break;
    }
  } while (choice != kMainExit);
  showClosingScreen(con);
}

void runClimaMenu(console::Console& con, SessionState& session) {
  kit::showTitleBar(con);
  int choice;
  do {
    choice = kit::showMenuScreen(con, kit::kClimaMenu);
    switch (choice) {
      case 1: screens::appendDaysDialog(con, session.entry); break;
      case 2: screens::climateReportDialog(con, session.climateReport); break;
      // Shares session.entry with choice 1, so a change either dialog makes there is seen by the
      // other.
      case 3: screens::startStationFileDialog(con, session.entry); break;
      default: break;
    }
  } while (choice != kClimaExit);
}

}  // namespace app
