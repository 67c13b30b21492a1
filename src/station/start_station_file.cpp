// "Inicia Arquivo": the location screen, then days until one is saved or the user stops.
#include "station/start_station_file.h"

#include "console/cp850.h"
#include "shell/screen_kit.h"
#include "station/day_entry.h"
#include "station/dialog_screens.h"
#include "station/entry_messages.h"
#include "station/station_file.h"
#include "station/station_list_panel.h"

namespace station {

namespace {

// The location and its file name; false when the location was left empty.
bool askLocation(console::Console& con, shell::ProgramState& state) {
  shell::showDialogFrame(con);
  shell::openWindow(con, shell::kWorkWindow);
  con.clearWindow();
  con.write(" Localidade dos dados --> ");
  listStationFiles(con);
  shell::flushKeyboard(con);
  state.locationName = con.readLine();
  shell::clearMessageArea(con);
  if (state.locationName.empty()) return false;
  stationFileName(state.locationName);
  if (isSiteConfigFile(state.locationName)) {
    showFileProblemScreen(con, console::cp(kConfigFileAsStationMessage));
    return false;
  }
  con.lineEnd();
  con.writeLine(console::cp(" Este arquivo será gravado com o nome: ") + state.locationName);
  con.lineEnd();
  con.writeLine(console::cp(" Pressione <Barra Espaço> para continuar."));
  con.waitForKey();  // left unread: the first number field discards it
  return true;
}

// One day; true when the dialog goes on to another.
bool takeOneDay(console::Console& con, shell::ProgramState& state) {
  shell::showDialogFrame(con);
  if (!enterDate(con, state, EntryForm::startFile)) return false;
  const DateCheck check = validateEntryDate(state.record.day, state.record.month, state.record.year);
  if (check != DateCheck::accepted) {
    con.lineEnd();
    con.lineEnd();
    con.write(console::cp(check == DateCheck::messageA ? kDateMessageA : kDateMessageB));
    con.waitForKey();
    return false;
  }
  if (!enterAndComputeDay(con, state)) return false;
  showDailyResults(con, state, EntryForm::startFile);
  if (state.saveAnswer == 'S') {
    WriteResult written = createStationFile(state.locationName, state.record);
    if (!written.ok) showFileProblemScreen(con, console::cp(kCannotWritePrefix) + written.reason);
    return false;
  }
  return state.continueAnswer != 'N';
}

}  // namespace

void startStationFileDialog(console::Console& con, shell::ProgramState& state) {
  if (!askLocation(con, state)) return;
  if (std::string problem = siteConfigProblem(); !problem.empty()) {
    con.lineEnd();
    showMessageAndWait(con, problem);
    return;
  }
  while (takeOneDay(con, state)) {
  }
}

}  // namespace station
