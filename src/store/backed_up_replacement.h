// A file replaced whole with its old bytes kept first as a numbered backup.
#pragma once

#include <string>

#include "store/file_replace.h"
#include "store/station_lock.h"
#include "store/write_result.h"

namespace store {

// Put before the reason when the backup could not be made (CP850 once converted).
inline constexpr const char* kBackupFailedText = "a cópia de segurança falhou, o arquivo ficou como estava: ";

// The replacement is prepared first, so that a file that cannot be replaced (not a regular
// file, no permission) gets no backup; then the existing file is kept as its next numbered
// backup, written and synced (keepNumberedBackup), and only then are the new contents filled
// in and renamed over the file. A failed backup stops everything with the file untouched
// (the reason starts with kBackupFailedText); a replacement that fails after the backup
// leaves the file untouched too and removes that backup again. `backupPath` receives the backup's path, empty
// when there was no file to keep.
WriteResult replaceKeepingBackup(const StationLock& lock, const ReplacementFill& fill, std::string& backupPath);

}  // namespace store
