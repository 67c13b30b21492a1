// The opening dialog of "Arquiva Dados", "Relatório Geral" and the water balance.
#include "station/open_station_dialog.h"

#include "console/cp850.h"
#include "shell/screen_kit.h"
#include "station/dialog_screens.h"
#include "station/station_file.h"
#include "station/station_list_panel.h"

namespace station {

namespace {

// Asks for a station, has its file name confirmed and checks that the file exists; true tells the
// caller to go on. The typed location becomes the file name in state.locationName, which the later
// steps and the caller share.
std::string question(QuestionWording wording) {
  return console::cp(wording == QuestionWording::waterBalance
                         ? " Tem certeza que este arquivo ja foi iniciado?"
                         : " Tem certeza que este arquivo já foi iniciado?");
}

}  // namespace

bool openStationFileDialog(console::Console& con, shell::ProgramState& state, QuestionWording wording) {
  shell::showDialogFrame(con);
  shell::openWindow(con, shell::kWorkWindow);
  con.clearWindow();
  con.writeLine(console::cp(" A localidade deve estar necessarimente já cadastrada."));
  con.lineEnd();
  con.write(" Localidade dos dados --> ");
  shell::flushKeyboard(con);
  listStationFiles(con);  // the box of existing files stays until the message area is cleared
  state.locationName = con.readLine();
  shell::clearMessageArea(con);
  // An empty location ends the dialog before a file name is built from it.
  if (state.locationName.empty()) return false;
  stationFileName(state.locationName);

  con.lineEnd();
  con.writeLine(console::cp(" O nome do arquivo é: ") + state.locationName);
  con.lineEnd();
  con.writeLine(question(wording));
  con.lineEnd();
  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  // Drops keys typed ahead, so that none of them answers the question unseen.
  shell::flushKeyboard(con);
  state.confirmAnswer = shell::readAnswer(con);
  // Only 'N' turns back here; any other answer goes on to the file check.
  if (state.confirmAnswer == 'N') return false;

  if (!fileExists(state.locationName)) {
    showMissingFileScreen(con);
    return false;
  }
  return true;
}

}  // namespace station
