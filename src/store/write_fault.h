// Failures the tests make the file store pretend to meet, and the steps they can stop it at.
#pragma once

#include <functional>

namespace store {

enum class WriteFault {
  None,
  NoSpace,        // a write stops half way with ENOSPC
  NoPermission,   // opening or creating the file fails with EACCES
  ShortWrite,     // a write stores only half and then makes no more progress
  FileRemoved,    // the file disappears just before it is opened
  SyncFailure,    // fsync fails with EIO
  RemoveFailure,  // removing a file (the append note at the commit) fails with EIO
  LookFailure,    // looking at a station file's entry (lookAt) fails with EIO
};

// Every write meets this fault until it is set back to None. For tests only.
void setWriteFaultForTesting(WriteFault fault);

// Each change the file store makes on disk, in the order it makes them.
enum class StoreStep { write, sync, truncate, remove, rename, syncDirectory };

// Called before every step with its kind, until set back to an empty function; a test stops
// a writer there (a process ending at once is a writer killed just before that step).
void setStepHookForTesting(std::function<void(StoreStep)> hook);

}  // namespace store
