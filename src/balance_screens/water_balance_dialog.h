// One water balance run from the step menu: the opening dialog, the period in
// "Parcial" mode, the pass over the station file, the balance and its report.
#pragma once

#include "console/console.h"
#include "balance_screens/balance_state.h"

namespace screens {

// Reads balanceMode, etoMethod and periodLength; sets station and, in
// "Parcial" mode, the six period values. Returns to the step menu when the
// report is dismissed (the key left pending), when the user abandons the
// dialog, or after a message that no year falls in the period or that the
// file cannot be read.
void runWaterBalance(console::Console& con, BalanceState& state);

// The part after the opening dialog, for a station file already named by
// station.
void balanceConfirmedFile(console::Console& con, BalanceState& state);

}  // namespace screens
