// "solanta check": the suspect days of a stored record, as CSV.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

// One CSV row per finding (line, date, field, value, rule), a summary line per rule on
// standard error; exit 0 when nothing is found, 1 when something is or the file is damaged.
int runCheck(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
