// The command-line interface: import, export, report and balance without the screens.
#pragma once

#include "cli/exit_status.h"

namespace cli {

// Runs the command that argv names (argc > 1) and returns the exit status.
int runCli(int argc, char** argv);

}  // namespace cli
