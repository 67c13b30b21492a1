// The next expected date of a station file and its box on screen.
#include "entry_screens/expected_date.h"

#include "console/cp850.h"
#include "core/date_fields.h"
#include "core/fixed_format.h"
#include "core/stored_dates.h"
#include "kit/screen_kit.h"

namespace screens {

ExpectedDateScan findExpectedDate(kit::ProgramState& state) {
  const core::StoredDates dates = core::readStoredDates(state.locationName);
  if (dates.status != core::FileStatus::Ok) return {dates.status, dates.error};
  takeStoredDates(state, dates);
  return {core::FileStatus::Ok, {}, dates.textBehindEndMark};
}

void takeStoredDates(kit::ProgramState& state, const core::StoredDates& dates) {
  state.monthInt = core::roundDateField(dates.last.month).value_or(0);
  state.yearInt = core::roundDateField(dates.last.year).value_or(0);
  state.lastStoredDate = dates.last;
  state.expectedDate = dates.next;
}

void showExpectedDate(console::Console& con, const core::Date& expected, bool textBehindEndMark) {
  con.setWindow(41, 12, 79, 21);
  con.textColor(kit::kWhite);
  con.writeLine(" A data esperada para cadastramento!");
  con.setWindow(51, 13, 79, 21);
  con.textColor(kit::kLightCyan);
  con.writeLine(" DATA:");
  con.writeLine("   dia " + core::formatWhole(expected.day));
  con.writeLine(console::cp("   mês ") + core::formatWhole(expected.month));
  con.writeLine("   ano " + core::formatWhole(expected.year));
  if (!textBehindEndMark) return;
  con.lineEnd();
  con.textColor(kit::kWhite);
  con.writeLine(console::cp(" Há um Ctrl-Z antes do fim"));
  con.writeLine(" do arquivo: os dias depois");
  con.writeLine(console::cp(" dele näo säo lidos."));
}

}  // namespace screens
