// The main menu and Clima menu loops: each choice runs one operation that returns here.
#include "app/main_menu.h"

#include "app/closing_screen.h"
#include "app/menu_actions.h"
#include "kit/menu_screen.h"

namespace app {

namespace {

constexpr int kMainExit = 5;
constexpr int kClimaExit = 4;

}  // namespace

void runMainMenu(console::Console& con, kit::ProgramState& state) {
  kit::showTitleBar(con);
  do {
    state.mainChoice = static_cast<std::uint8_t>(kit::showMenuScreen(con, kit::kMainMenu));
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

void runClimaMenu(console::Console& con, kit::ProgramState& state) {
  kit::showTitleBar(con);
  int choice;
  do {
    choice = kit::showMenuScreen(con, kit::kClimaMenu);
    switch (choice) {
      case 1: appendDaysDialog(con, state); break;
      case 2: climateReportDialog(con, state); break;
      case 3: startStationFileDialog(con, state); break;
      default: break;
    }
  } while (choice != kClimaExit);
}

}  // namespace app
