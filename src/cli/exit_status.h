// The exit statuses of the commands.
#pragma once

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadData = 1;  // bad data, a missing or unreadable file, a failed write
inline constexpr int kExitUsage = 2;    // a command line that cannot be run

}  // namespace cli
