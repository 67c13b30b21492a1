// The main menu loop and the Clima submenu loop.
#pragma once

#include "app/session_state.h"
#include "console/console.h"

namespace app {

// Paints the title bar and serves the main menu until "5. Sair", then shows
// the closing screen and returns (the program then ends with status 0).
void runMainMenu(console::Console& con, SessionState& session);

// The Clima menu: title bar once, then its menu and the chosen operation,
// until "4. Sair" returns to the main menu.
void runClimaMenu(console::Console& con, SessionState& session);

}  // namespace app
