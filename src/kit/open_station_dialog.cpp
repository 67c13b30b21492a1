// The opening dialog of "Arquiva Dados", "Relatório Geral" and the water balance.
#include "kit/open_station_dialog.h"

#include "console/cp850.h"
#include "records/station_file.h"
#include "kit/dialog_screens.h"
#include "kit/screen_kit.h"
#include "kit/station_list_panel.h"

namespace kit {

namespace {

std::string question(QuestionWording wording) {
  return console::cp(wording == QuestionWording::waterBalance
                         ? " Tem certeza que este arquivo ja foi iniciado?"
                         : " Tem certeza que este arquivo já foi iniciado?");
}

}  // namespace

bool openStationFileDialog(console::Console& con, kit::ProgramState& state, QuestionWording wording) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.clearWindow();
  con.writeLine(console::cp(" A localidade deve estar necessarimente já cadastrada."));
  con.lineEnd();
  con.write(" Localidade dos dados --> ");
  kit::flushKeyboard(con);
  listStationFiles(con);  // the box of existing files stays until the message area is cleared
  state.locationName = con.readLine();
  kit::clearMessageArea(con);
  if (state.locationName.empty()) return false;
  records::stationFileName(state.locationName);

  con.lineEnd();
  con.writeLine(console::cp(" O nome do arquivo é: ") + state.locationName);
  con.lineEnd();
  con.writeLine(question(wording));
  con.lineEnd();
  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  kit::flushKeyboard(con);
  state.confirmAnswer = kit::readAnswer(con);
  if (state.confirmAnswer == 'N') return false;

  if (!records::fileExists(state.locationName)) {
    showMissingFileScreen(con);
    return false;
  }
  return true;
}

}  // namespace kit
