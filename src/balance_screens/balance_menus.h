// The three nested water balance menus: mode, ETo method and step. The step
// menu starts the balance; each menu returns to the one above through "Sair".
#pragma once

#include "console/console.h"
#include "balance_screens/balance_state.h"

namespace screens {

// Main-menu choice "4. Balanço Hídrico": sets balanceMode, returns on "3. Sair".
void waterBalanceMenu(console::Console& con, BalanceState& state);
// Sets etoMethod, returns on "6. Sair".
void etoMethodMenu(console::Console& con, BalanceState& state);
// Sets periodLength to 31 and runs the balance, returns on "2. Sair".
void stepMenu(console::Console& con, BalanceState& state);

}  // namespace screens
