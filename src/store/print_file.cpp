// Whole pages appended to the print file, or none.
#include "store/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_io.h"
#include "store/station_lock.h"

namespace store {

namespace {

// Appends a page to a path in the way that suits what stands there. appendPrintPage asks stat: a
// regular file or a missing name goes to appendToRegularFile, which works under the lock, while a
// pipe or device goes to writeIntoSpecialFile, which takes no lock and adds no page break. Both
// check the kind again on the opened descriptor, as the path may have changed since.
constexpr std::string_view kPageBreak = "\f\n";

WriteResult appendToRegularFile(const std::string& path, std::string_view page) {
  StationLock lock(path);
  if (!lock.held()) return lock.failure();
  const int fd = file_io::openForWrite(lock.target(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY, 0666);
  if (fd < 0) return file_io::failure(errno);
  struct stat st;
  WriteResult result;
  if (::fstat(fd, &st) != 0)
    result = file_io::failure(errno);
  else if (Problem kind = fileKindProblem(st.st_mode); kind.any())
    result = failed(kind);
  if (result.ok) {
    // A 50-byte page behind 100 bytes goes out as 52 bytes at offset 100; if that fails, the file
    // is cut back to 100.
    std::string bytes = st.st_size > 0 ? std::string(kPageBreak) : std::string();
    bytes += page;
    result = file_io::writeAllAt(fd, bytes, st.st_size);
    if (!result.ok) file_io::truncateBack(fd, st.st_size);
  }
  // Closing can report a late write error, but it must not hide an earlier failure.
  if (::close(fd) != 0 && result.ok) result = file_io::failure(errno);
  return result;
}

WriteResult writeIntoSpecialFile(const std::string& path, std::string_view page) {
  // O_NONBLOCK: a pipe without a reader fails at once instead of waiting for one.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_io::failure(errno);
  struct stat st;
  WriteResult result;
  if (::fstat(fd, &st) != 0)
    result = file_io::failure(errno);
  else if (S_ISREG(st.st_mode))
    result = failed(ProblemKind::notRegularFile);  // replaced by a regular file meanwhile
  if (result.ok) result = file_io::writeAllTo(fd, page);
  if (::close(fd) != 0 && result.ok) result = file_io::failure(errno);
  return result;
}

}  // namespace

WriteResult appendPrintPage(const std::string& path, std::string_view page) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return file_io::failure(EISDIR);
    return writeIntoSpecialFile(path, page);
  }
  return appendToRegularFile(path, page);
}

}  // namespace store
