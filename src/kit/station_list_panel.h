// The box of existing station files that dialogs show while the user types a location.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace kit {

// Shows the "*.agm" files of the directory (Config.agm among them) in a white-on-cyan box
// in the message area, then leaves the work window current, white on blue, with the cursor
// where it was and typed-ahead keys discarded. Called with the work window current; the box
// stays until the dialog clears the message area.
void listStationFiles(console::Console& con, const std::string& directory = ".");

// The same box for names already found (file system names, in the order given).
void showStationFileList(console::Console& con, const std::vector<std::string>& names);

}  // namespace kit
