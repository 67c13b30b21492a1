// Files the user names for a command's output (balance --svg ...).
#pragma once

#include <string>
#include <string_view>

#include "store/write_result.h"

namespace store {

// Writes the bytes to the named output. A regular file, or a name not yet taken, is replaced
// atomically under its lock (see file_replace.h). Anything else that exists (a pipe, a
// terminal, a device, or a link to one such as /proc/self/fd/1) is written to directly, with
// no temporary file and no rename, as other Unix tools do; a pipe that no program opens
// for reading within 5 seconds is refused rather than waited on for ever.
WriteResult writeOutputFile(const std::string& path, std::string_view bytes);

}  // namespace store
