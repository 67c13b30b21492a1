// Numbered backups beside a file, never written over.
#include "core/numbered_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_io.h"
#include "core/system_error.h"

namespace core {

namespace {

// Copies a locked file to a new sibling whose number is one above the highest found in the
// directory. The source is opened and checked before a name is chosen, and the copy gets its
// permissions, bytes and sync in that order before the directory is synced. The caller learns the
// name through backupPath.
unsigned highestBackupNumber(const FilePlace& place) {
  unsigned highest = 0;
  DIR* dir = ::opendir(place.directory.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = ::readdir(dir)) {
    unsigned number = numberedBackupNumber(entry->d_name, place.base);
    // Gaps are not filled: with backups 1 and 3 present the next one tried is 4.
    if (number > highest) highest = number;
  }
  ::closedir(dir);
  return highest;
}

}  // namespace

WriteResult keepNumberedBackup(const StationLock& lock, std::string& backupPath) {
  backupPath.clear();
  if (!lock.held()) return lock.failure();
  int from = ::open(lock.target().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A missing file is a success with an empty backupPath, since there is nothing to keep.
  if (from < 0) return errno == ENOENT ? WriteResult{} : WriteResult{false, systemErrorText(errno, FileAccess::read)};
  struct stat st;
  WriteResult result;
  if (::fstat(from, &st) != 0) {
    result = file_io::failure(errno);
  } else if (!S_ISREG(st.st_mode)) {
    result = file_io::notARegularFile();
  }
  if (!result.ok) {
    ::close(from);
    return result;
  }

  const FilePlace& place = lock.place();
  int to = -1;
  for (unsigned number = highestBackupNumber(place) + 1; to < 0; ++number) {
    backupPath = place.sibling(numberedBackupName(place.base, number));
    // O_EXCL makes an existing name fail with EEXIST, and the loop then tries the next number.
    to = file_io::openForWrite(backupPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, st.st_mode & 07777);
    if (to < 0 && errno != EEXIST) {
      const int error = errno;
      backupPath.clear();
  if (!lock.held()) return lock.failure();
      ::close(from);
      return {false, error == ENOENT ? systemErrorText(error) : directoryErrorText(error, place.directory)};
    }
  }
  // The umask may have removed bits at creation: under 022 a mode of 0664 arrives as 0644.
  if (::fchmod(to, st.st_mode & 07777) != 0) result = file_io::failure(errno);
  if (result.ok) result = file_io::copyBytes(from, st.st_size, to, 0);
  if (result.ok) result = file_io::syncFile(to);
  if (::close(to) != 0 && result.ok) result = file_io::failure(errno);
  ::close(from);
  if (!result.ok) {
    ::unlink(backupPath.c_str());
    backupPath.clear();
  if (!lock.held()) return lock.failure();
    return result;
  }
  file_io::syncDirectory(place.directory);
  return result;
}

// Only a forecast, made without the lock: another writer may take the number first, so the path
// keepNumberedBackup returns is the one that counts.
std::string nextBackupPath(const std::string& path) {
  const FilePlace place = placeOf(writeTarget(path));
  return place.sibling(numberedBackupName(place.base, highestBackupNumber(place) + 1));
}

}  // namespace core
