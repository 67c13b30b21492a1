// The blue frame screen and the messages that end a station dialog.
#include "station/dialog_screens.h"

#include "shell/screen_kit.h"

namespace station {

void showMissingFileScreen(console::Console& con) {
  shell::showDialogFrame(con);
  shell::openWindow(con, shell::kWorkWindow);
  con.gotoXY(18, 7);
  con.write("Arquivo inexistente ! Tente novamente...");
  con.gotoXY(20, 9);
  con.write("Pressione <Esc> para voltar ao menu");
  con.waitForKey();
}

void showFileProblemScreen(console::Console& con, std::string_view problem) {
  shell::showDialogFrame(con);
  shell::openWindow(con, shell::kWorkWindow);
  con.gotoXY(1, 7);
  con.write(" ");
  con.writeLine(problem);
  con.lineEnd();
  con.write(" Pressione <Esc> para voltar ao menu");
  shell::flushKeyboard(con);  // only a key pressed after the message dismisses it
  con.waitForKey();
}

void showMessageAndWait(console::Console& con, std::string_view message) {
  con.textColor(shell::kWhite);
  con.write(message);
  shell::flushKeyboard(con);  // only a key pressed after the message dismisses it
  con.waitForKey();
}

}  // namespace station
