// The next expected date of a station file and its box on screen.
#include "station/expected_date.h"

#include "shell/fixed_format.h"
#include "console/cp850.h"
#include "shell/screen_kit.h"
#include "station/calendar.h"
#include "station/date_fields.h"
#include "station/station_scan.h"

namespace station {

namespace {

// Scans a station file to its last date, works out the day after it and prints that day in a box.
// The scan leaves both dates in the program state and the drawing takes its date as an argument,
// so the scan must run first.
constexpr int kDecember = 12;

int lengthOf(const shell::DateValue& date) {
  std::optional<std::int16_t> month = roundDateField(date.month);
  std::optional<std::int16_t> year = roundDateField(date.year);
  // Zero means the month or year could not be rounded; nextExpectedDate then returns the date
  // unchanged.
  if (!month || !year) return 0;
  return daysInMonth(*month, *year);
}

}  // namespace

shell::DateValue nextExpectedDate(const shell::DateValue& last) {
  shell::DateValue next = last;
  const int length = lengthOf(last);
  if (length == 0) return next;
  // With 30 days, 28 becomes 29 here, 30 rolls over to day 1 of the next month, and 29 reaches the
  // last branch and becomes 30. A day past the month's end matches no branch and stays as it is.
  if (last.day < length - 1) {
    next.day = last.day + 1;
  } else if (last.day == length) {
    next.day = 1;
    if (roundDateField(last.month) == kDecember) {
      next.month = 1;
      next.year = last.year + 1;
    } else {
      next.month = last.month + 1;
    }
  } else if (last.day == length - 1) {
    next.day = length;
  }
  return next;
}

ExpectedDateScan findExpectedDate(shell::ProgramState& state) {
  StationFileScan scan(state.locationName);
  shell::DateValue last;
  while (scan.nextDate(last.day, last.month, last.year)) {
  }
  // A failed scan returns before the state is written, so the dates stored earlier remain.
  if (scan.status() != FileStatus::Ok) return {scan.status(), scan.error()};
  state.monthInt = roundDateField(last.month).value_or(0);
  state.yearInt = roundDateField(last.year).value_or(0);
  state.lastStoredDate = last;
  state.expectedDate = nextExpectedDate(last);
  return {};
}

void showExpectedDate(console::Console& con, const shell::DateValue& expected) {
  con.setWindow(41, 12, 79, 21);
  con.textColor(shell::kWhite);
  con.writeLine(" A data esperada para cadastramento!");
  con.setWindow(51, 13, 79, 21);
  con.textColor(shell::kLightCyan);
  con.writeLine(" DATA:");
  con.writeLine("   dia " + shell::formatWhole(expected.day));
  con.writeLine(console::cp("   mês ") + shell::formatWhole(expected.month));
  con.writeLine("   ano " + shell::formatWhole(expected.year));
}

}  // namespace station
