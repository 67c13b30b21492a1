// The blue frame screen and the messages that end a station dialog.
#include "kit/dialog_screens.h"

#include "kit/screen_kit.h"

namespace kit {

void showMissingFileScreen(console::Console& con) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.gotoXY(18, 7);
  con.write("Arquivo inexistente ! Tente novamente...");
  con.gotoXY(20, 9);
  con.write("Pressione <Esc> para voltar ao menu");
  con.waitForKey();
}

void showFileProblemScreen(console::Console& con, std::string_view problem) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.gotoXY(1, 7);
  con.write(" ");
  con.writeLine(problem);
  con.lineEnd();
  con.write(" Pressione <Esc> para voltar ao menu");
  kit::flushKeyboard(con);  // only a key pressed after the message dismisses it
  con.waitForKey();
}

void showMessageAndWait(console::Console& con, std::string_view message) {
  con.textColor(kit::kWhite);
  con.write(message);
  kit::flushKeyboard(con);  // only a key pressed after the message dismisses it
  con.waitForKey();
}

}  // namespace kit
