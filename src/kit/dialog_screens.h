// Screen pieces the station dialogs share: the blue frame screen, the missing-file
// screen and the messages that end a dialog with a wait for a key.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace kit {

// "Arquivo inexistente ! Tente novamente..." on a fresh frame screen; waits for a
// key and leaves it unread (the menu discards it).
void showMissingFileScreen(console::Console& con);

// A file that could not be created, read or appended to: a fresh frame screen with
// `problem` (CP850, names the file and the reason) and "Pressione <Esc> para voltar
// ao menu"; discards typed-ahead keys, waits for a key and leaves it unread.
void showFileProblemScreen(console::Console& con, std::string_view problem);

// Writes one message line in white at the cursor, discards typed-ahead keys and waits
// for a key, left unread.
void showMessageAndWait(console::Console& con, std::string_view message);

}  // namespace kit
