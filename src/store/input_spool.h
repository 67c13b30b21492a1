// An input that may stall (a pipe, a terminal) read to its end before any lock is taken, so
// that a writer never holds a station file's lock while it waits for its producer.
#pragma once

#include <cstdio>
#include <string>

#include "store/problem.h"

namespace store {

// What spoolToEnd gives: the input to read from (rewound), or why it could not be read.
struct SpooledInput {
  std::FILE* file = nullptr;  // owned by the caller (fclose) when `owned`
  bool owned = false;
  Problem reason;  // none when `file` is set
};

// A regular file comes back as it is. Anything else is read to its end into an unnamed
// temporary file in `directory` (the system's temporary directory when that cannot hold
// one), a block at a time through the file store, so memory stays bounded however long it is.
// A line longer than `longestLine` bytes ends the reading there: its reader refuses it
// anyway, and an endless input without line ends (/dev/zero) must not fill the disk.
SpooledInput spoolToEnd(std::FILE* in, const std::string& directory, std::size_t longestLine);

}  // namespace store
