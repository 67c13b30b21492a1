// The last stored date of a station file and the date the next day must carry.
#pragma once

#include <string>

#include "console/console.h"
#include "kit/program_state.h"
#include "core/input_file.h"

namespace screens {

// The day after `last`, by the month lengths of daysInMonth on the rounded month and
// year: a day below N - 1 moves on by one, the day N - 1 becomes N, the day N becomes
// the first of the next month (after December, January of the next year); any other
// day (beyond the month, or between N - 1 and N), or a month without length, leaves
// the date unchanged. The day and month are worked on as read, not rounded.
kit::DateValue nextExpectedDate(const kit::DateValue& last);

// How the scan of the file went: Ok, or why it stopped (error names the file, and the
// line for a damaged file).
struct ExpectedDateScan {
  core::FileStatus status = core::FileStatus::Ok;
  std::string error;
};

// Reads the date of every line of the file named by locationName; the last one becomes
// lastStoredDate, and expectedDate the day after it; monthInt and yearInt hold its month
// and year rounded (0 when they do not fit). On a failed scan nothing is set.
ExpectedDateScan findExpectedDate(kit::ProgramState& state);

// The expected-date box on the right half of the screen (white heading, light cyan date).
// The last window opened stays current.
void showExpectedDate(console::Console& con, const kit::DateValue& expected);

}  // namespace screens
