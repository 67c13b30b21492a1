// "check --missing": the runs of days on which each reading was not observed.
#pragma once

#include <string>

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

// The station file (its CP850 name) read once: for each of the eight readings, in the order of
// the field table, every run of consecutive stored days without it, as CSV rows "field, first,
// last, days" (the export's column name, the first and last date, the days of the run), within
// --from/--to. A day absent from the file breaks no run: the date rules of the plain check say
// where days are absent. Exit status 1 when a run is listed, as the check's findings.
int runMissingRuns(const std::string& name, const Invocation& invocation, CommandOutput& output);

}  // namespace cli
