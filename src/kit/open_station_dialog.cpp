// The opening dialog of "Arquiva Dados", "Relatório Geral" and the water balance.
#include "kit/open_station_dialog.h"

#include "console/cp850.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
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

std::optional<records::StationName> openStationFileDialog(console::Console& con, QuestionWording wording) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.clearWindow();
  con.writeLine(console::cp(" A localidade deve estar necessarimente já cadastrada."));
  con.lineEnd();
  con.write(" Localidade dos dados --> ");
  kit::flushKeyboard(con);
  listStationFiles(con);  // the box of existing files stays until the message area is cleared
  const records::StationName station(con.readLine(), records::NameEncoding::cp850);
  kit::clearMessageArea(con);
  if (station.empty()) return std::nullopt;
  if (const records::StationVerdict form = station.formVerdict();
      form != records::StationVerdict::plain) {  // no such file can be in the directory
    showFileProblemScreen(con, console::cp(stationRefusalMessage(form)));
    return std::nullopt;
  }
  if (station.verdict() == records::StationVerdict::sideFile) {  // a lock or a note is no station's record
    showFileProblemScreen(con, console::cp(stationRefusalMessage(station.verdict())));
    return std::nullopt;
  }

  con.lineEnd();
  con.writeLine(console::cp(" O nome do arquivo é: ") + station.shown());
  con.lineEnd();
  con.writeLine(question(wording));
  con.lineEnd();
  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  kit::flushKeyboard(con);
  if (kit::readAnswer(con) == 'N') return std::nullopt;

  if (!station.exists()) {
    showMissingFileScreen(con);
    return std::nullopt;
  }
  return station;
}

}  // namespace kit
