// The next expected date of a station file and its box on screen.
#include "entry_screens/expected_date.h"

#include "core/fixed_format.h"
#include "console/cp850.h"
#include "kit/screen_kit.h"
#include "core/calendar.h"
#include "core/date_fields.h"
#include "core/station_scan.h"

namespace screens {

namespace {

constexpr int kDecember = 12;

int lengthOf(const kit::DateValue& date) {
  std::optional<std::int16_t> month = core::roundDateField(date.month);
  std::optional<std::int16_t> year = core::roundDateField(date.year);
  if (!month || !year) return 0;
  return core::daysInMonth(*month, *year);
}

}  // namespace

kit::DateValue nextExpectedDate(const kit::DateValue& last) {
  kit::DateValue next = last;
  const int length = lengthOf(last);
  if (length == 0) return next;
  if (last.day < length - 1) {
    next.day = last.day + 1;
  } else if (last.day == length) {
    next.day = 1;
    if (core::roundDateField(last.month) == kDecember) {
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

ExpectedDateScan findExpectedDate(kit::ProgramState& state) {
  core::StationFileScan scan(state.locationName);
  kit::DateValue last;
  while (scan.nextDate(last.day, last.month, last.year)) {
  }
  if (scan.status() != core::FileStatus::Ok) return {scan.status(), scan.error()};
  state.monthInt = core::roundDateField(last.month).value_or(0);
  state.yearInt = core::roundDateField(last.year).value_or(0);
  state.lastStoredDate = last;
  state.expectedDate = nextExpectedDate(last);
  return {};
}

void showExpectedDate(console::Console& con, const kit::DateValue& expected) {
  con.setWindow(41, 12, 79, 21);
  con.textColor(kit::kWhite);
  con.writeLine(" A data esperada para cadastramento!");
  con.setWindow(51, 13, 79, 21);
  con.textColor(kit::kLightCyan);
  con.writeLine(" DATA:");
  con.writeLine("   dia " + core::formatWhole(expected.day));
  con.writeLine(console::cp("   mês ") + core::formatWhole(expected.month));
  con.writeLine("   ano " + core::formatWhole(expected.year));
}

}  // namespace screens
