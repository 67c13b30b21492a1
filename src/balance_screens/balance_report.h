// The water balance report: one screen with the twelve months, the totals,
// the period and the ETo method; it waits for a key and leaves it unread.
#pragma once

#include <string_view>

#include "balance/balance_run.h"
#include "eto/eto_method.h"
#include "console/console.h"
#include "balance_screens/balance_state.h"

namespace screens {

// Draws the report of a run whose status is ok over the menu area (rows 3 to
// 23), from the selections, the typed period and station of `state`, then
// waits until a key is pending. Rows 1, 2, 24 and 25 are not touched. A title
// line longer than the screen is cut at column 79.
void showBalanceReport(console::Console& con, const BalanceState& state, const balance::BalanceRun& run);

}  // namespace screens
