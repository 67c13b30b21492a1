// "Arquiva Dados": adds days to an existing station file, strictly in calendar order.
#pragma once

#include "console/console.h"
#include "entry_screens/entry_state.h"

namespace screens {

// The opening dialog, then one cycle per day: the file is scanned for its next expected
// date, only that date is taken, and on "S" the day is appended as one whole line. Returns
// to the Clima menu when it ends.
void appendDaysDialog(console::Console& con, EntryState& state);

}  // namespace screens
