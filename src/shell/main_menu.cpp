// The main menu and Clima menu loops: each choice runs one operation that returns here.
#include "shell/main_menu.h"

#include "shell/closing_screen.h"
#include "shell/menu_actions.h"
#include "shell/menu_screen.h"

namespace shell {

namespace {

constexpr int kMainExit = 5;
constexpr int kClimaExit = 4;

}  // namespace

void runMainMenu(console::Console& con, ProgramState& state) {
  showTitleBar(con);
  do {
    state.mainChoice = static_cast<std::uint8_t>(showMenuScreen(con, kMainMenu));
    switch (state.mainChoice) {
      case 1: runClimaMenu(con, state); break;
      case 2: viewSiteConfig(con, state); break;
      case 3: editSiteConfig(con, state); break;
      case 4: waterBalanceMenu(con, state); break;
      default: break;
    }
  } while (state.mainChoice != kMainExit);
  showClosingScreen(con);
}

void runClimaMenu(console::Console& con, ProgramState& state) {
  showTitleBar(con);
  int choice;
  do {
    choice = showMenuScreen(con, kClimaMenu);
    switch (choice) {
      case 1: appendDaysDialog(con, state); break;
      case 2: climateReportDialog(con, state); break;
      case 3: startStationFileDialog(con, state); break;
      default: break;
    }
  } while (choice != kClimaExit);
}

}  // namespace shell
