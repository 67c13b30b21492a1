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
#include "kit/file_names.h"
#include "kit/station_list_panel.h"
#include "kit/problem_text.h"

namespace screens {

namespace {

std::string daysText(long days) { return std::to_string(days) + (days == 1 ? " dia" : " dias"); }

// A file of the name exists: what it holds, the backup it will leave, and whether to replace
// it; true on "S". Nothing is written here: the backup is made when the new day is saved.
bool confirmReplacement(console::Console& con, const EntryState& state) {
  const records::StoredDates stored = records::readStoredDates(state.station.path());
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
  const std::string backup = kit::displayName(store::nextBackupPath(state.station.path()));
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
  state.station = records::StationName(con.readLine(), records::NameEncoding::cp850);
  kit::clearMessageArea(con);
  if (state.station.empty()) return false;
  const records::StationVerdict verdict = state.station.verdict();
  if (verdict != records::StationVerdict::plain && verdict != records::StationVerdict::notRegularFile) {
    // Said now, not after a whole day.
    kit::showFileProblemScreen(con, console::cp(kit::stationRefusalMessage(verdict)));
    return false;
  }
  con.lineEnd();
  con.writeLine(console::cp(" Este arquivo será gravado com o nome: ") + state.station.shown());
  con.lineEnd();
  if (verdict == records::StationVerdict::notRegularFile) {
    // Said now: a directory or a device is never replaced, so no day should be typed for it.
    kit::showFileProblemScreen(con, console::cp(kit::kCannotWritePrefix) + kit::describe(state.station.notAStationFile()));
    return false;
  }
  if (state.station.exists())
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
        records::createStationFile(state.station.path(), state.record, nullptr,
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
