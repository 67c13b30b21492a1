// "solanta config": Config.agm shown, or written from the command line or an archive header.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

// Without values, shows the ten values of Config.agm with their names and units. With
// values (--lat, --lon and --alt, or --from an archive file for the three), writes Config.agm
// with the values given and the documented defaults for the others, after the same
// plausibility checks, keeping the old file as a numbered backup.
int runConfig(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
