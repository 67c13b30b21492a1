// Placeholders for the operations still to be built: each returns to its menu at once.
#include "shell/menu_actions.h"

#include "balance/balance_menus.h"

namespace shell {

void appendDaysDialog(console::Console&, ProgramState&) {}
void climateReportDialog(console::Console&, ProgramState&) {}
void startStationFileDialog(console::Console&, ProgramState&) {}
void viewSiteConfig(console::Console&, ProgramState&) {}
void editSiteConfig(console::Console&, ProgramState&) {}
void waterBalanceMenu(console::Console& con, ProgramState& state) { balance::waterBalanceMenu(con, state); }

}  // namespace shell
