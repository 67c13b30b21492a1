// Output files: replaced when regular, written straight into when special.
#include "store/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "store/file_io.h"
#include "store/file_replace.h"
#include "store/station_lock.h"

namespace store {

namespace {

// How long a pipe may stay without a reader before the output is refused.
constexpr std::chrono::milliseconds kReaderWait{5000};
constexpr std::chrono::milliseconds kReaderPoll{10};

WriteResult writeIntoSpecialFile(const std::string& path, std::string_view bytes) {
  // Opened without blocking: a pipe that no program opens for reading within kReaderWait is
  // refused, never waited on for ever.
  const auto deadline = std::chrono::steady_clock::now() + kReaderWait;
  int fd = -1;
  while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) < 0 && errno == ENXIO &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kReaderPoll);
  if (fd < 0)
    return errno == ENXIO ? file_io::failure(ProblemKind::pipeWithoutReader)
                          : file_io::failure(errno);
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
