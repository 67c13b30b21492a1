// "Arquiva Dados": the opening dialog, then one cycle per day until the user stops.
#include "entry_screens/append_days.h"

#include <optional>

#include "console/cp850.h"
#include "records/date.h"
#include "numbers/fixed_format.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "entry_screens/day_entry.h"
#include "entry_screens/expected_date.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/open_station_dialog.h"
#include "kit/screen_kit.h"
#include "kit/problem_text.h"

namespace screens {

namespace {

// The last stored date on the right of the entry screen, light cyan, which stays current.
void showLastStoredDate(console::Console& con, const records::Date& last) {
  con.setWindow(3, 4, 79, 20);
  con.gotoXY(45, 1);
  con.write("ultima data catalogada:");
  con.textColor(kit::kLightCyan);
  con.gotoXY(45, 2);
  con.write("Data: ");
  con.gotoXY(45, 3);
  con.write("  dia " + numbers::formatWhole(last.day));
  con.gotoXY(45, 4);
  con.write(console::cp("  mês ") + numbers::formatWhole(last.month));
  con.gotoXY(45, 5);
  con.write("  ano " + numbers::formatWhole(last.year));
}

// Two empty lines, the message, the expected-date box and a key left unread.
void refuseDate(console::Console& con, const EntryState& state, std::string_view message,
                bool textBehindEndMark) {
  con.lineEnd();
  con.lineEnd();
  con.write(console::cp(message));
  showExpectedDate(con, state.expectedDate, textBehindEndMark);
  con.waitForKey();
}

// The date as typed against the expected one, as numbers: "1.0" is the expected 1.
bool isExpectedDate(const EntryState& state) {
  const records::DailyRecord& r = state.record;
  return records::Date{r.day, r.month, r.year} == state.expectedDate;
}

// One cycle; true when the dialog goes on to the next day.
bool appendOneDay(console::Console& con, EntryState& state) {
  ExpectedDateScan scan = findExpectedDate(state);
  if (scan.status != records::FileStatus::Ok) {
    std::string_view prefix = scan.status == records::FileStatus::Damaged ? kit::kDamagedFilePrefix : kit::kCannotReadPrefix;
    kit::showFileProblemScreen(con, console::cp(prefix) + kit::describe(scan.error));
    return false;
  }
  kit::showDialogFrame(con);
  showLastStoredDate(con, state.lastStoredDate);
  if (!enterDate(con, state, EntryForm::appendDays)) return false;
  if (records::validateEntryDate(state.record.day, state.record.month, state.record.year) != records::DateCheck::accepted) {
    refuseDate(con, state, kit::kInvalidDateMessage, scan.textBehindEndMark);
    return false;
  }
  if (!isExpectedDate(state)) {
    refuseDate(con, state, kit::kNotExpectedDateMessage, scan.textBehindEndMark);
    return false;
  }
  if (!enterAndComputeDay(con, state)) return false;
  // Stored at the "S", before the continue question; what went wrong is shown after it, as
  // the screens have always shown it. Checked again at the moment of writing: another
  // writer may have stored days meanwhile.
  std::optional<records::DayStoreResult> saved;
  showDailyResults(con, state, EntryForm::appendDays,
                   [&] { saved = records::appendStationDay(state.station.path(), state.record); });
  if (saved) {
    kit::flushKeyboard(con);
    const records::DayStoreResult& stored = *saved;
    if (stored.outcome == records::DayStored::notExpected) {
      takeStoredDates(state, stored.dates);
      refuseDate(con, state, kit::kNotExpectedDateMessage, stored.dates.textBehindEndMark);
      return false;
    }
    if (stored.outcome == records::DayStored::failed) {
      kit::showFileProblemScreen(con, console::cp(kit::kCannotWritePrefix) + kit::describe(stored.reason));
      return false;
    }
  }
  return state.continueAnswer != 'N';
}

}  // namespace

void appendDaysDialog(console::Console& con, EntryState& state) {
  std::optional<records::StationName> station = kit::openStationFileDialog(con);
  if (!station) return;
  state.station = *station;
  // The opening dialog serves the reports too, which may read a backup; no day is written
  // into one, nor into Config.agm.
  if (const records::StationVerdict verdict = state.station.verdict();
      verdict == records::StationVerdict::siteConfig || verdict == records::StationVerdict::backup) {
    kit::showFileProblemScreen(con, console::cp(kit::stationRefusalMessage(verdict)));
    return;
  }
  if (std::string problem = siteConfigProblem(); !problem.empty()) {
    con.lineEnd();
    kit::showMessageAndWait(con, problem);
    return;
  }
  // The dialog itself found the file for the first cycle; each later one looks again.
  while (appendOneDay(con, state)) {
    if (!state.station.exists()) {
      kit::showMissingFileScreen(con);
      return;
    }
  }
}

}  // namespace screens
