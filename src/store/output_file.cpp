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
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_io::failure(errno);
  WriteResult result;
  for (std::size_t done = 0; done < bytes.size() && result.ok;) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) result = file_io::failure(errno);
    if (written == 0) result = file_io::failure(ProblemKind::incompleteWrite);
    if (written > 0) done += static_cast<std::size_t>(written);
  }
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
