// A numbered copy of a file kept before it is replaced: NAME.~1~, NAME.~2~ ...
#pragma once

#include <string>

#include "store/station_lock.h"
#include "store/write_result.h"

namespace store {

// Copies the lock's file, a block at a time, to "NAME.~N~" beside it, N one above the highest
// number already there, and syncs the copy, so that it is safe on disk before the file is
// replaced. An existing backup is never written over. The copy has the file's permissions.
// `backupPath` receives the copy's path (empty when there is no file to copy: nothing is done).
// On failure no partial copy is left.
WriteResult keepNumberedBackup(const StationLock& lock, std::string& backupPath);

// The path the backup of the file at `path` would take now, for a screen that names it
// before the file is replaced (beside the file a symbolic link leads to, as above).
std::string nextBackupPath(const std::string& path);

}  // namespace store
