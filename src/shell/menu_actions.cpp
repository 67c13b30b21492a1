// The operations the menus start: each forwards to its subsystem; those still to be
// built return to their menu at once.
#include "shell/menu_actions.h"

#include "balance/balance_menus.h"
#include "report/climate_report_dialog.h"
#include "station/append_days.h"
#include "station/start_station_file.h"

namespace shell {

void appendDaysDialog(console::Console& con, ProgramState& state) { station::appendDaysDialog(con, state); }
void climateReportDialog(console::Console& con, ProgramState& state) { report::climateReportDialog(con, state); }
void startStationFileDialog(console::Console& con, ProgramState& state) { station::startStationFileDialog(con, state); }
void viewSiteConfig(console::Console&, ProgramState&) {}
void editSiteConfig(console::Console&, ProgramState&) {}
void waterBalanceMenu(console::Console& con, ProgramState& state) { balance::waterBalanceMenu(con, state); }

}  // namespace shell
