// The opening dialog of "Arquiva Dados", "Relatório Geral" and the water balance.
#include "kit/open_station_dialog.h"

#include "console/cp850.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/screen_kit.h"
#include "kit/station_list_panel.h"
#include "records/station_file.h"
#include "kit/file_names.h"

namespace kit {

namespace {

std::string question(QuestionWording wording) {
  return console::cp(wording == QuestionWording::waterBalance
                         ? " Tem certeza que este arquivo ja foi iniciado?"
                         : " Tem certeza que este arquivo já foi iniciado?");
}

}  // namespace

// Works in CP850 throughout and converts with stationPath only where the file system is asked.
// Each early return gives nothing, which sends the caller back to its menu.
std::optional<std::string> openStationFileDialog(console::Console& con, QuestionWording wording) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.clearWindow();
  con.writeLine(console::cp(" A localidade deve estar necessarimente já cadastrada."));
  con.lineEnd();
  con.write(" Localidade dos dados --> ");
  kit::flushKeyboard(con);
  listStationFiles(con);  // the box of existing files stays until the message area is cleared
  std::string locationName = con.readLine();
  // Runs before the empty test, so the list box is gone on the cancel path too. It also puts the
  // cursor back where readLine left it, and the lines below continue from there.
  kit::clearMessageArea(con);
  if (locationName.empty()) return std::nullopt;
  // Rewrites locationName in place from the typed location to the station file name; the check,
  // the echo, the existence test and the result all use this form.
  records::stationFileName(locationName);
  // Checks the UTF-8 form, the one the file system takes, and does so before the question, so an
  // unusable name is never put to the user for confirmation.
  if (const records::LocationName checked = records::checkLocationName(stationPath(locationName));
      checked != records::LocationName::plain) {  // no such file can be in the directory
    showFileProblemScreen(con, console::cp(checked == records::LocationName::tooLong ? kit::kLocationTooLongMessage
                                                                                     : kit::kLocationNotPlainMessage));
    return std::nullopt;
  }

  con.lineEnd();
  con.writeLine(console::cp(" O nome do arquivo é: ") + locationName);
  con.lineEnd();
  con.writeLine(question(wording));
  con.lineEnd();
  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  kit::flushKeyboard(con);
  // Only an answer starting with n or N goes back; an empty line (code 13) or another letter
  // continues like S.
  if (kit::readAnswer(con) == 'N') return std::nullopt;

  if (!records::fileExists(stationPath(locationName))) {
    showMissingFileScreen(con);
    return std::nullopt;
  }
  // Still CP850: a caller that opens the file needs stationPath first.
  return locationName;
}

}  // namespace kit
