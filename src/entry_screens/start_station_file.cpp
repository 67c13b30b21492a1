// "Inicia Arquivo": the location screen, then days until one is saved or the user stops.
#include "entry_screens/start_station_file.h"

#include "console/cp850.h"
#include "records/date.h"
#include "numbers/fixed_format.h"
#include "records/date_text.h"
#include "store/numbered_backup.h"
#include "records/station_file.h"
#include "records/stored_dates.h"
#include "entry_screens/day_entry.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/screen_kit.h"
#include "kit/station_list_panel.h"
#include "kit/file_names.h"
#include "kit/problem_text.h"

namespace screens {

namespace {

std::string daysText(long days) { return std::to_string(days) + (days == 1 ? " dia" : " dias"); }

// A file of the name exists: what it holds, the backup it will leave, and whether to replace
// it; true on "S". Nothing is written here: the backup is made when the new day is saved.
bool confirmReplacement(console::Console& con, const EntryState& state) {
  const records::StoredDates stored = records::readStoredDates(kit::stationPath(state.locationName));
  if (stored.status != records::FileStatus::Ok) {
    con.writeLine(console::cp(kit::kExistingUnreadablePrefix));
    con.writeLine(" " + kit::describe(stored.error));
  } else if (stored.days == 0) {
    con.writeLine(console::cp(kit::kExistingEmptyMessage));
  } else {
    const std::string span = stored.days == 1
                                 ? records::formatDate(stored.first)
                                 : "de " + records::formatDate(stored.first) + " a " + records::formatDate(stored.last);
    con.writeLine(console::cp(kit::kExistingFilePrefix) + daysText(stored.days) + ", " + span + ".");
  }
  const std::string backup = kit::displayName(store::nextBackupPath(kit::stationPath(state.locationName)));
  con.writeLine(console::cp(kit::kBackupNoticePrefix) + backup + ".");
  con.lineEnd();
  con.write(console::cp(kit::kReplaceQuestion));
  kit::flushKeyboard(con);
  return kit::readAnswer(con) == 'S';
}

// The location and its file name; false when the location was left empty, or names a file
// the user chose not to replace. `replaceConfirmed` tells whether a file of the name
// existed and the user chose to replace it.
bool askLocation(console::Console& con, EntryState& state, bool& replaceConfirmed) {
  replaceConfirmed = false;
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.clearWindow();
  con.write(" Localidade dos dados --> ");
  kit::listStationFiles(con);
  kit::flushKeyboard(con);
  state.locationName = con.readLine();
  kit::clearMessageArea(con);
  if (state.locationName.empty()) return false;
  records::stationFileName(state.locationName);
  if (records::isSiteConfigFile(kit::stationPath(state.locationName))) {
    kit::showFileProblemScreen(con, console::cp(kit::kConfigFileAsStationMessage));
    return false;
  }
  if (const records::LocationName checked = records::checkLocationName(kit::stationPath(state.locationName));
      checked != records::LocationName::plain) {  // said now, not after a whole day
    kit::showFileProblemScreen(con,
                               console::cp(checked == records::LocationName::tooLong ? kit::kLocationTooLongMessage
                                                                                     : kit::kLocationNotPlainMessage));
    return false;
  }
  con.lineEnd();
  con.writeLine(console::cp(" Este arquivo será gravado com o nome: ") + state.locationName);
  con.lineEnd();
  if (store::Problem reason = records::notAStationFileReason(kit::stationPath(state.locationName)); reason.any()) {
    // Said now: a directory or a device is never replaced, so no day should be typed for it.
    kit::showFileProblemScreen(con, console::cp(kit::kCannotWritePrefix) + kit::describe(reason));
    return false;
  }
  if (records::fileExists(kit::stationPath(state.locationName)))
    return replaceConfirmed = confirmReplacement(con, state);
  con.writeLine(console::cp(" Pressione <Barra Espaço> para continuar."));
  con.waitForKey();  // left unread: the first number field discards it
  return true;
}

// One day; true when the dialog goes on to another. A file that did not exist when the
// name was typed is not replaced if another program made it meanwhile.
bool takeOneDay(console::Console& con, EntryState& state, bool replaceConfirmed) {
  kit::showDialogFrame(con);
  if (!enterDate(con, state, EntryForm::startFile)) return false;
  const records::DateCheck check = records::validateEntryDate(state.record.day, state.record.month, state.record.year);
  if (check != records::DateCheck::accepted) {
    con.lineEnd();
    con.lineEnd();
    con.write(console::cp(check == records::DateCheck::dayBeyond31 ? kit::kInvalidDateMessage : kit::kDateBeyondCalendarMessage));
    con.waitForKey();
    return false;
  }
  if (!enterAndComputeDay(con, state)) return false;
  showDailyResults(con, state, EntryForm::startFile);
  if (state.saveAnswer == 'S') {
    store::WriteResult written =
        records::createStationFile(kit::stationPath(state.locationName), state.record, nullptr,
                                   replaceConfirmed ? records::ExistingFile::replace : records::ExistingFile::refuse);
    if (!written.ok) kit::showFileProblemScreen(con, console::cp(kit::kCannotWritePrefix) + kit::describe(written.reason));
    return false;
  }
  return state.continueAnswer != 'N';
}

}  // namespace

void startStationFileDialog(console::Console& con, EntryState& state) {
  bool replaceConfirmed = false;
  if (!askLocation(con, state, replaceConfirmed)) return;
  if (std::string problem = siteConfigProblem(); !problem.empty()) {
    con.lineEnd();
    kit::showMessageAndWait(con, problem);
    return;
  }
  while (takeOneDay(con, state, replaceConfirmed)) {}
}

}  // namespace screens
