// Reading a stream to its end into an unnamed temporary file.
#include "store/input_spool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "store/file_io.h"

namespace store {

namespace {

// Gives back an input whose reading no longer waits for its producer. A regular file is returned
// untouched; for other streams unnamedTemporaryFile supplies a file with no name left in any
// directory, and spoolToEnd fills it block by block, rewinds it and wraps it as a new stream. As
// nothing names that file, it vanishes with its last descriptor, so no exit path has to delete it.
int unnamedTemporaryFile(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/solanta-entrada-XXXXXX";
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());
  return fd;
}

}  // namespace

SpooledInput spoolToEnd(std::FILE* in, const std::string& directory, std::size_t longestLine) {
  struct stat st;
  if (::fstat(::fileno(in), &st) == 0 && S_ISREG(st.st_mode)) return {in, false, Problem()};
  const int fd = unnamedTemporaryFile(directory);
  if (fd < 0) return {nullptr, false, systemProblem(errno)};
  std::unique_ptr<char[]> block(new char[file_io::kBlockSize]);
  std::size_t lineLength = 0;  // of the line the last block ended in
  for (bool tooLong = false; !tooLong;) {
    const std::size_t got = std::fread(block.get(), 1, file_io::kBlockSize, in);
    for (std::size_t i = 0; i < got && !tooLong; ++i) {
      // The count carries over between blocks, so a line split across two reads is still measured
      // whole. With a limit of 64, the 65th byte without a '\n' or '\r' stops the reading.
      lineLength = block[i] == '\n' || block[i] == '\r' ? 0 : lineLength + 1;
      tooLong = lineLength > longestLine;
    }
    // The block with the overlong line is still written whole, so the reader meets a line past its
    // limit.
    if (got > 0) {
      if (WriteResult written = file_io::writeAllTo(fd, std::string_view(block.get(), got)); !written.ok) {
        ::close(fd);
        return {nullptr, false, written.reason};
      }
    }
    if (got < file_io::kBlockSize) {
      if (std::ferror(in)) {
        const int error = errno;
        ::close(fd);
        return {nullptr, false, systemProblem(error, FileAccess::read)};
      }
      break;
    }
  }
  std::FILE* spooled = ::lseek(fd, 0, SEEK_SET) == 0 ? ::fdopen(fd, "rb") : nullptr;
  // Until fdopen succeeds the descriptor is still ours to close; errno is saved first because
  // close may change it.
  if (spooled == nullptr) {
    const int error = errno;
    ::close(fd);
    return {nullptr, false, systemProblem(error, FileAccess::read)};
  }
  return {spooled, true, Problem()};
}

}  // namespace store
