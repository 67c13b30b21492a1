// The operations the menus start, each forwarded to its subsystem.
#include "app/menu_actions.h"

#include "balance_screens/balance_menus.h"
#include "config_screens/config_screens.h"
#include "entry_screens/append_days.h"
#include "entry_screens/start_station_file.h"
#include "report_screens/climate_report_dialog.h"

namespace app {

// Each function passes its console and state, by reference and unchanged, to the function of the
// same name in screens, and returns when that one does. The screens:: prefix is essential: without
// it the name would resolve to the app function itself, which would call itself without end.
void appendDaysDialog(console::Console& con, kit::ProgramState& state) { screens::appendDaysDialog(con, state); }
void climateReportDialog(console::Console& con, kit::ProgramState& state) { screens::climateReportDialog(con, state); }
void startStationFileDialog(console::Console& con, kit::ProgramState& state) {
  screens::startStationFileDialog(con, state);
}
void viewSiteConfig(console::Console& con, kit::ProgramState& state) { screens::viewSiteConfig(con, state); }
void editSiteConfig(console::Console& con, kit::ProgramState& state) { screens::editSiteConfig(con, state); }
void waterBalanceMenu(console::Console& con, kit::ProgramState& state) { screens::waterBalanceMenu(con, state); }

}  // namespace app
