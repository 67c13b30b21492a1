// "solanta crop": a crop season over the stored days, one CSV row a day, a summary on
// standard error and, with --svg, its chart.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

int runCropSeason(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
