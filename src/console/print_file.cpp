// Whole pages appended to the print file, or none.
#include "console/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace console {

namespace {

// A write may take only part of the bytes, so the loop drops what was taken and sends the rest; an
// interrupted call is simply repeated.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool appendPage(const std::string& path, std::string_view page) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  const bool regular = S_ISREG(st.st_mode);
  std::string bytes = regular && st.st_size > 0 ? "\f\n" : "";
  bytes += page;
  // The file is not opened for appending, so writing would start at offset 0 and overwrite old
  // pages without this seek; a pipe cannot seek and skips it.
  bool ok = (!regular || ::lseek(fd, st.st_size, SEEK_SET) == st.st_size) && writeAll(fd, bytes);
  if (!ok && regular && ::ftruncate(fd, st.st_size) != 0) ok = false;
  // Closing can still report a failed write, so its result counts too.
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace console
