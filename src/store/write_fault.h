// Failures the tests make the file store pretend to meet.
#pragma once

namespace store {

enum class WriteFault {
  None,
  NoSpace,       // a write stops half way with ENOSPC
  NoPermission,  // opening or creating the file fails with EACCES
  ShortWrite,    // a write stores only half and then makes no more progress
  FileRemoved,   // the file disappears just before it is opened
  SyncFailure,   // fsync fails with EIO
};

// Every write meets this fault until it is set back to None. For tests only.
void setWriteFaultForTesting(WriteFault fault);

}  // namespace store
