// Placeholders for the operations still to be built: each returns to its menu at once.
// The operations already built are forwarded to their subsystems.
#include "shell/menu_actions.h"

#include "balance/balance_menus.h"
#include "config/config_screens.h"
#include "station/append_days.h"
#include "station/start_station_file.h"

namespace shell {

void appendDaysDialog(console::Console& con, ProgramState& state) { station::appendDaysDialog(con, state); }
void climateReportDialog(console::Console&, ProgramState&) {}
void startStationFileDialog(console::Console& con, ProgramState& state) {
  station::startStationFileDialog(con, state);
}
void viewSiteConfig(console::Console& con, ProgramState& state) { config::viewSiteConfig(con, state); }
void editSiteConfig(console::Console& con, ProgramState& state) { config::editSiteConfig(con, state); }
void waterBalanceMenu(console::Console& con, ProgramState& state) { balance::waterBalanceMenu(con, state); }

}  // namespace shell
