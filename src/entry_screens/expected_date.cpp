// The next expected date of a station file and its box on screen.
#include "entry_screens/expected_date.h"

#include "console/cp850.h"
#include "records/date.h"
#include "numbers/fixed_format.h"
#include "records/stored_dates.h"
#include "kit/screen_kit.h"

namespace screens {

ExpectedDateScan findExpectedDate(EntryState& state) {
  const records::StoredDates dates = records::readStoredDates(state.station.path());
  if (dates.status != records::FileStatus::Ok) return {dates.status, dates.error};
  takeStoredDates(state, dates);
  return {records::FileStatus::Ok, {}, dates.textBehindEndMark};
}

void takeStoredDates(EntryState& state, const records::StoredDates& dates) {
  // Month and year come from the last stored day, not the expected one: a file ending on
  // 31/12/2020 leaves 12 and 2020 here while expectedDate is 1/1/2021. dayInt keeps its earlier
  // value until enterDate sets it.
  state.roundedDate.monthInt = records::roundDateField(dates.last.month).value_or(0);
  state.roundedDate.yearInt = records::roundDateField(dates.last.year).value_or(0);
  state.lastStoredDate = dates.last;
  state.expectedDate = dates.next;
}

void showExpectedDate(console::Console& con, const records::Date& expected, bool textBehindEndMark) {
  con.setWindow(41, 12, 79, 21);
  con.textColor(kit::kWhite);
  con.writeLine(" A data esperada para cadastramento!");
  // This second window starts ten columns further right and one row lower, which indents the date
  // under the heading.
  con.setWindow(51, 13, 79, 21);
  con.textColor(kit::kLightCyan);
  con.writeLine(" DATA:");
  con.writeLine("   dia " + numbers::formatWhole(expected.day));
  con.writeLine(console::cp("   mês ") + numbers::formatWhole(expected.month));
  con.writeLine("   ano " + numbers::formatWhole(expected.year));
  if (!textBehindEndMark) return;
  // With the note, the window takes eight of its nine rows (four for the date, one blank, three of
  // text), so the cursor ends on the last row without scrolling the date away; a longer note would
  // need a taller window.
  con.lineEnd();
  con.textColor(kit::kWhite);
  con.writeLine(console::cp(" Há um Ctrl-Z antes do fim"));
  con.writeLine(" do arquivo: os dias depois");
  con.writeLine(console::cp(" dele näo säo lidos."));
}

}  // namespace screens
