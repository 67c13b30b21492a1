// The operations the menus start, each forwarded to its subsystem.
#include "shell/menu_actions.h"

#include "balance/balance_menus.h"
#include "config/config_screens.h"
#include "report/climate_report_dialog.h"
#include "station/append_days.h"
#include "station/start_station_file.h"

namespace shell {

void appendDaysDialog(console::Console& con, ProgramState& state) { station::appendDaysDialog(con, state); }
void climateReportDialog(console::Console& con, ProgramState& state) { report::climateReportDialog(con, state); }
void startStationFileDialog(console::Console& con, ProgramState& state) {
  station::startStationFileDialog(con, state);
}
void viewSiteConfig(console::Console& con, ProgramState& state) { config::viewSiteConfig(con, state); }
void editSiteConfig(console::Console& con, ProgramState& state) { config::editSiteConfig(con, state); }
void waterBalanceMenu(console::Console& con, ProgramState& state) { balance::waterBalanceMenu(con, state); }

}  // namespace shell
