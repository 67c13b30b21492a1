// "solanta truncate": the stored days after a given one removed.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

// Every day after --after, which must be a stored date, is removed from the station file:
// under its lock, the old file kept as its next numbered backup, the new one in its place at
// once. Nothing after it: the file stays as it is.
int runTruncate(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
