// "solanta report" and "solanta balance": the two reports of a station file as CSV.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

int runClimateReport(const Invocation& invocation, CommandOutput& output);
int runWaterBalance(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
