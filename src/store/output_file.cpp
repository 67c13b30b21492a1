// Output files: replaced when regular, written straight into when special.
#include "store/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_io.h"
#include "store/file_replace.h"
#include "store/station_lock.h"

namespace store {

namespace {

WriteResult writeIntoSpecialFile(const std::string& path, std::string_view bytes) {
  // Opened without waiting: a pipe that no program reads is refused at once, never waited on.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENXIO ? file_io::failure("é um pipe sem programa que o leia") : file_io::failure(errno);
  // A reader is there: from now on the bytes are written at its pace.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  WriteResult result = file_io::writeAllTo(fd, bytes);
  if (::close(fd) != 0 && result.ok) result = file_io::failure(errno);
  return result;
}

}  // namespace

WriteResult writeOutputFile(const std::string& path, std::string_view bytes) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
    return writeIntoSpecialFile(path, bytes);
  StationLock lock(path);
  if (!lock.held()) return lock.failure();
  return replaceFile(lock, bytes);
}

}  // namespace store
