// Numbered backups beside a file, never written over.
#include "store/numbered_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "store/file_io.h"

namespace store {

namespace {

unsigned highestBackupNumber(const FilePlace& place) {
  unsigned highest = 0;
  DIR* dir = ::opendir(place.directory.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* entry = ::readdir(dir)) {
    unsigned number = numberedBackupNumber(entry->d_name, place.base);
    if (number > highest) highest = number;
  }
  ::closedir(dir);
  return highest;
}

// Gives the whole copy the next free number, never taking the name of an existing file.
WriteResult takeNextNumber(const std::string& copyPath, const FilePlace& place, std::string& backupPath) {
  for (unsigned number = highestBackupNumber(place) + 1;; ++number) {
    backupPath = place.sibling(numberedBackupName(place.base, number));
    if (file_io::renameNoReplace(copyPath, backupPath)) return {};
    if (errno != EEXIST) return failed(directoryProblem(errno, place.directory));
  }
}

}  // namespace

WriteResult keepNumberedBackup(const StationLock& lock, std::string& backupPath) {
  backupPath.clear();
  if (!lock.held()) return lock.failure();
  int from = ::open(lock.target().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (from < 0) return errno == ENOENT ? WriteResult{} : failed(systemProblem(errno, FileAccess::read));
  struct stat st;
  WriteResult result;
  if (::fstat(from, &st) != 0) {
    result = file_io::failure(errno);
  } else if (Problem kind = fileKindProblem(st.st_mode); kind.any()) {
    result = failed(kind);
  }
  if (!result.ok) {
    ::close(from);
    return result;
  }

  // The copy is made under a temporary name and takes its number only when whole: a copy
  // cut short (a killed program) never stands under a backup's name, and the next writer
  // clears it away with the other temporary files.
  const FilePlace& place = lock.place();
  const std::string copyPath = place.sibling(backupTemporaryFileName(place.base, ::getpid()));
  int to = file_io::openForWrite(copyPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, st.st_mode & 07777);
  if (to < 0) {
    const int error = errno;
    ::close(from);
    return failed(error == ENOENT ? systemProblem(error) : directoryProblem(error, place.directory));
  }
  if (::fchmod(to, st.st_mode & 07777) != 0) result = file_io::failure(errno);
  if (result.ok) result = file_io::copyBytes(from, st.st_size, to, 0);
  if (result.ok) result = file_io::syncFile(to);
  if (::close(to) != 0 && result.ok) result = file_io::failure(errno);
  ::close(from);
  if (result.ok) result = takeNextNumber(copyPath, place, backupPath);
  if (!result.ok) {
    ::unlink(copyPath.c_str());
    backupPath.clear();
    return result;
  }
  file_io::syncDirectory(place.directory);
  return result;
}

std::string nextBackupPath(const std::string& path) {
  const FilePlace place = placeOf(writeTarget(path));
  return place.sibling(numberedBackupName(place.base, highestBackupNumber(place) + 1));
}

}  // namespace store
