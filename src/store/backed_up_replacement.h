// A file replaced whole with its old bytes kept first as a numbered backup.
#pragma once

#include <string>

#include "store/file_replace.h"
#include "store/station_lock.h"
#include "store/write_result.h"

namespace store {

// The replacement is prepared first, so that a file that cannot be replaced (not a regular
// file, no permission) gets no backup; then the existing file is kept as its next numbered
// backup, written and synced (keepNumberedBackup), and only then are the new contents filled
// in and renamed over the file. A failed backup stops everything with the file untouched
// (its problem is marked duringBackup); a replacement that fails after the backup
// leaves the file untouched too and removes that backup again. `backupPath` receives the backup's path, empty
// when there was no file to keep.
WriteResult replaceKeepingBackup(const StationLock& lock, const ReplacementFill& fill, std::string& backupPath);

}  // namespace store
