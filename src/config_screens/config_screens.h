// The two configuration screens of the main menu: "Ver Configuraçäo" and "Altera Configuraçäo".
#pragma once

#include "console/console.h"

namespace screens {

// Shows the first line of Config.agm, fetch without decimals and the rest with two, and waits
// until a key is pending, leaving it unread for the main menu to discard. A missing or
// unreadable file, or one holding a token that is not a number, gets a message instead.
void viewSiteConfig(console::Console& con);

// Takes ten new values and replaces Config.agm with them. Enter on an empty field or a
// malformed number leaves the file as it was. When the file cannot be written a message
// line says why and the old file stays.
void editSiteConfig(console::Console& con);

}  // namespace screens
