// "Inicia Arquivo": starts the station file of a location with its first day.
#pragma once

#include "console/console.h"
#include "kit/program_state.h"

namespace screens {

// Asks for the location, takes one day, shows its results and, on "S", creates the file
// with that day as its only line (an existing file of the name is replaced). Returns to
// the Clima menu when it ends.
void startStationFileDialog(console::Console& con, kit::ProgramState& state);

}  // namespace screens
