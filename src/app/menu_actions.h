// The operations the menus start; each lives in its subsystem and is forwarded
// from here, so the menus depend on this one header only.
#pragma once

#include "console/console.h"
#include "kit/program_state.h"

namespace app {

// Clima menu choices.
void appendDaysDialog(console::Console& con, kit::ProgramState& state);       // "1. Arquiva Dados"
void climateReportDialog(console::Console& con, kit::ProgramState& state);    // "2. Relatório Geral"
void startStationFileDialog(console::Console& con, kit::ProgramState& state); // "3. Inicia Arquivo"

// Main menu choices 2 to 4.
void viewSiteConfig(console::Console& con, kit::ProgramState& state);    // "2. Ver Configuraçäo"
void editSiteConfig(console::Console& con, kit::ProgramState& state);    // "3. Altera Configuraçäo"
void waterBalanceMenu(console::Console& con, kit::ProgramState& state);  // "4. Balanço Hídrico"

}  // namespace app
