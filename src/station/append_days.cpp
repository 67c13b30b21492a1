// "Arquiva Dados": the opening dialog, then one cycle per day until the user stops.
#include "station/append_days.h"

#include "console/cp850.h"
#include "shell/fixed_format.h"
#include "shell/screen_kit.h"
#include "station/day_entry.h"
#include "station/dialog_screens.h"
#include "station/entry_messages.h"
#include "station/expected_date.h"
#include "station/open_station_dialog.h"
#include "station/station_file.h"

namespace station {

namespace {

// The last stored date on the right of the entry screen, light cyan, which stays current.
void showLastStoredDate(console::Console& con, const shell::DateValue& last) {
  con.setWindow(3, 4, 79, 20);
  con.gotoXY(45, 1);
  con.write("ultima data catalogada:");
  con.textColor(shell::kLightCyan);
  con.gotoXY(45, 2);
  con.write("Data: ");
  con.gotoXY(45, 3);
  con.write("  dia " + shell::formatWhole(last.day));
  con.gotoXY(45, 4);
  con.write(console::cp("  mês ") + shell::formatWhole(last.month));
  con.gotoXY(45, 5);
  con.write("  ano " + shell::formatWhole(last.year));
}

// Two empty lines, the message, the expected-date box and a key left unread.
void refuseDate(console::Console& con, const shell::ProgramState& state, std::string_view message) {
  con.lineEnd();
  con.lineEnd();
  con.write(console::cp(message));
  showExpectedDate(con, state.expectedDate);
  con.waitForKey();
}

bool isExpectedDate(const shell::ProgramState& state) {
  const DailyRecord& r = state.record;
  const shell::DateValue& e = state.expectedDate;
  return r.day == e.day && r.month == e.month && r.year == e.year;
}

// One cycle; true when the dialog goes on to the next day.
bool appendOneDay(console::Console& con, shell::ProgramState& state) {
  ExpectedDateScan scan = findExpectedDate(state);
  if (scan.status != FileStatus::Ok) {
    std::string_view prefix = scan.status == FileStatus::Damaged ? kDamagedFilePrefix : kCannotReadPrefix;
    showFileProblemScreen(con, console::cp(prefix) + scan.error);
    return false;
  }
  shell::showDialogFrame(con);
  showLastStoredDate(con, state.lastStoredDate);
  if (!enterDate(con, state, EntryForm::appendDays)) return false;
  if (validateEntryDate(state.record.day, state.record.month, state.record.year) != DateCheck::accepted) {
    refuseDate(con, state, kDateMessageA);
    return false;
  }
  if (!isExpectedDate(state)) {
    refuseDate(con, state, kNotExpectedDateMessage);
    return false;
  }
  if (!enterAndComputeDay(con, state)) return false;
  showDailyResults(con, state, EntryForm::appendDays);
  if (state.saveAnswer == 'S') {
    shell::flushKeyboard(con);
    WriteResult written = appendStationLine(state.locationName, state.record);
    if (!written.ok) {
      showFileProblemScreen(con, console::cp(kCannotWritePrefix) + written.reason);
      return false;
    }
  }
  return state.continueAnswer != 'N';
}

}  // namespace

void appendDaysDialog(console::Console& con, shell::ProgramState& state) {
  if (!openStationFileDialog(con, state)) return;
  if (isSiteConfigFile(state.locationName)) {
    showFileProblemScreen(con, console::cp(kConfigFileAsStationMessage));
    return;
  }
  if (std::string problem = siteConfigProblem(); !problem.empty()) {
    con.lineEnd();
    showMessageAndWait(con, problem);
    return;
  }
  // The dialog itself found the file for the first cycle; each later one looks again.
  while (appendOneDay(con, state)) {
    if (!fileExists(state.locationName)) {
      showMissingFileScreen(con);
      return;
    }
  }
}

}  // namespace station
