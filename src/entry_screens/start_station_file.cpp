// "Inicia Arquivo": the location screen, then days until one is saved or the user stops.
#include "entry_screens/start_station_file.h"

#include "console/cp850.h"
#include "core/date_rules.h"
#include "core/station_file.h"
#include "entry_screens/day_entry.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/screen_kit.h"
#include "kit/station_list_panel.h"

namespace screens {

namespace {

// The location and its file name; false when the location was left empty.
bool askLocation(console::Console& con, kit::ProgramState& state) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.clearWindow();
  con.write(" Localidade dos dados --> ");
  kit::listStationFiles(con);
  kit::flushKeyboard(con);
  state.locationName = con.readLine();
  kit::clearMessageArea(con);
  if (state.locationName.empty()) return false;
  core::stationFileName(state.locationName);
  if (core::isSiteConfigFile(state.locationName)) {
    kit::showFileProblemScreen(con, console::cp(kit::kConfigFileAsStationMessage));
    return false;
  }
  if (!core::nameFitsFileSystem(state.locationName)) {  // said now, not after a whole day
    kit::showFileProblemScreen(con, console::cp(kit::kLocationTooLongMessage));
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
bool takeOneDay(console::Console& con, kit::ProgramState& state) {
  kit::showDialogFrame(con);
  if (!enterDate(con, state, EntryForm::startFile)) return false;
  const core::DateCheck check = core::validateEntryDate(state.record.day, state.record.month, state.record.year);
  if (check != core::DateCheck::accepted) {
    con.lineEnd();
    con.lineEnd();
    con.write(console::cp(check == core::DateCheck::dayBeyond31 ? kit::kInvalidDateMessage : kit::kDateBeyondCalendarMessage));
    con.waitForKey();
    return false;
  }
  if (!enterAndComputeDay(con, state)) return false;
  showDailyResults(con, state, EntryForm::startFile);
  if (state.saveAnswer == 'S') {
    core::WriteResult written = core::createStationFile(state.locationName, state.record);
    if (!written.ok) kit::showFileProblemScreen(con, console::cp(kit::kCannotWritePrefix) + written.reason);
    return false;
  }
  return state.continueAnswer != 'N';
}

}  // namespace

void startStationFileDialog(console::Console& con, kit::ProgramState& state) {
  if (!askLocation(con, state)) return;
  if (std::string problem = siteConfigProblem(); !problem.empty()) {
    con.lineEnd();
    kit::showMessageAndWait(con, problem);
    return;
  }
  while (takeOneDay(con, state)) {
  }
}

}  // namespace screens
