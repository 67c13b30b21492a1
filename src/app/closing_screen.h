// The closing screen shown after "5. Sair".
#pragma once

#include "console/console.h"

namespace app {

// Below the title bar: a framed blue box with the authors' note, the contact
// address and the acknowledgement; then rows 22-25 cleared light grey on
// black, with the cursor at column 1 of row 22 and that window current.
void showClosingScreen(console::Console& con);

}  // namespace app
