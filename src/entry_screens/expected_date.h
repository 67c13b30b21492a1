// The expected date of a station file in the program state, and its box on screen.
#pragma once

#include <string>

#include "console/console.h"
#include "records/input_file.h"
#include "records/stored_dates.h"
#include "entry_screens/entry_state.h"

namespace screens {

// How the scan of the file went: Ok, or why it stopped (error names the file, and the
// line for a damaged file).
struct ExpectedDateScan {
  records::FileStatus status = records::FileStatus::Ok;
  store::Problem error;
  bool textBehindEndMark = false;  // days behind a Ctrl-Z, which are not read
};

// Reads the date of every line of the file named by station; the last one becomes
// lastStoredDate, and expectedDate the day after it; the rounded date holds its month
// and year rounded (0 when they do not fit). On a failed scan nothing is set.
ExpectedDateScan findExpectedDate(EntryState& state);
// The same from dates already read (the last one and the next expected).
void takeStoredDates(EntryState& state, const records::StoredDates& dates);

// The expected-date box on the right half of the screen (white heading, light cyan date),
// with a note under the date when the file has text behind a Ctrl-Z: the date follows the
// last day before it, not the last day an editor shows. The last window opened stays current.
void showExpectedDate(console::Console& con, const records::Date& expected, bool textBehindEndMark = false);

}  // namespace screens
