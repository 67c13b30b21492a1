// "Inicia Arquivo": starts the station file of a location with its first day.
#pragma once

#include "console/console.h"
#include "entry_screens/entry_state.h"

namespace screens {

// Asks for the location, takes one day, shows its results and, on "S", creates the file
// with that day as its only line. Where a file of the name exists, the location screen
// says what it holds and asks whether to replace it; anything but "S" returns at once, and
// on "S" the old file is kept as its next numbered backup when the day is saved. Returns
// to the Clima menu when it ends.
void startStationFileDialog(console::Console& con, EntryState& state);

}  // namespace screens
