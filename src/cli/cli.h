// The command-line interface: import, export, report and balance without the screens.
#pragma once

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadData = 1;  // bad data, a missing or unreadable file, a failed write
inline constexpr int kExitUsage = 2;    // a command line that cannot be run

// Runs the command that argv names (argc > 1) and returns the exit status.
int runCli(int argc, char** argv);

}  // namespace cli
