// Replacing a file with a numbered backup of it kept first.
#include "store/backed_up_replacement.h"

#include <unistd.h>

#include "store/numbered_backup.h"

namespace store {

WriteResult replaceKeepingBackup(const StationLock& lock, const ReplacementFill& fill, std::string& backupPath) {
  backupPath.clear();
  FileReplacement replacement(lock);
  if (!replacement.status().ok) return replacement.status();
  if (WriteResult kept = keepNumberedBackup(lock, backupPath); !kept.ok) {
    kept.reason.duringBackup = true;
    return kept;
  }
  WriteResult written = fill(replacement);
  if (written.ok) written = replacement.commit();
  if (!written.ok && !backupPath.empty()) {  // the file is as it was: its copy would only take space
    ::unlink(backupPath.c_str());
    backupPath.clear();
  }
  return written;
}

}  // namespace store
