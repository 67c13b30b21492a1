// File writes that leave either the old bytes or the complete new ones, never a mix.
#include "station/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "console/cp850.h"

namespace station {

namespace {

WriteFault activeFault = WriteFault::None;

constexpr char kCtrlZ = 26;

WriteResult failure(int error) {
  return {false, console::utf8ToCp850(std::strerror(error))};
}

WriteResult failure(const char* utf8Reason) { return {false, console::cp(utf8Reason)}; }

// Writes all bytes at the offset; the faults of the test hook act here.
WriteResult writeAllAt(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  bool faultMet = false;
  while (done < bytes.size()) {
    std::size_t want = bytes.size() - done;
    if (activeFault == WriteFault::NoSpace || activeFault == WriteFault::ShortWrite) {
      if (faultMet) {
        if (activeFault == WriteFault::NoSpace) return failure(ENOSPC);
        want = 0;  // no more progress
      } else {
        want = (want + 1) / 2;
        faultMet = true;
      }
    }
    ssize_t written = want == 0 ? 0 : ::pwrite(fd, bytes.data() + done, want, offset + done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return failure(errno);
    }
    if (written == 0) return failure("gravaçäo incompleta");
    done += static_cast<std::size_t>(written);
  }
  return {};
}

WriteResult syncFile(int fd) {
  if (activeFault == WriteFault::SyncFailure) return failure(EIO);
  if (::fsync(fd) != 0) return failure(errno);
  return {};
}

// Opening for a write; NoPermission and FileRemoved act here.
int openForWrite(const std::string& path, int flags) {
  if (activeFault == WriteFault::FileRemoved) ::unlink(path.c_str());
  if (activeFault == WriteFault::NoPermission) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), flags | O_CLOEXEC);
}

// Number of Ctrl-Z characters at the end of the file, and whether what stands before them
// ends a line (an empty file counts as ending one).
struct FileTail {
  off_t ctrlZ = 0;
  bool endsLine = true;
};

FileTail readTail(int fd, off_t size) {
  FileTail tail;
  char bytes[64];
  // Backwards block by block: a run of Ctrl-Z may be longer than one block, and a line
  // written behind any of them would never be read.
  for (off_t end = size; end > 0;) {
    off_t start = end > static_cast<off_t>(sizeof bytes) ? end - sizeof bytes : 0;
    ssize_t got = ::pread(fd, bytes, static_cast<std::size_t>(end - start), start);
    if (got != end - start) return tail;
    ssize_t i = got;
    while (i > 0 && bytes[i - 1] == kCtrlZ) --i;
    tail.ctrlZ += got - i;
    if (i > 0) {
      tail.endsLine = bytes[i - 1] == '\n' || bytes[i - 1] == '\r';
      return tail;
    }
    end = start;
  }
  return tail;  // nothing but Ctrl-Z, or empty: the new line starts the file
}

// Puts the file back to its old length and its old trailing Ctrl-Z characters.
void restore(int fd, off_t size, off_t ctrlZ) {
  if (::ftruncate(fd, size) == 0 && ctrlZ > 0) {
    std::string marks(static_cast<std::size_t>(ctrlZ), kCtrlZ);
    WriteFault fault = activeFault;
    activeFault = WriteFault::None;  // the repair itself must not meet the pretended fault
    writeAllAt(fd, marks, size - ctrlZ);
    activeFault = fault;
  }
  ::fsync(fd);
}

// The file a replacement must land on: the target of a symbolic link, else the path.
std::string replacementTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

mode_t newFileMode(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done either way
  ::close(fd);
}

}  // namespace

WriteResult appendWholeLine(const std::string& path, std::string_view line) {
  int fd = openForWrite(path, O_RDWR | O_NONBLOCK);  // read: the tail decides where to write
  if (fd < 0) return failure(errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    return failure(error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return failure("näo é um arquivo comum");
  }
  FileTail tail = readTail(fd, st.st_size);
  std::string bytes = tail.endsLine ? std::string() : std::string("\r\n");
  bytes += line;
  off_t at = st.st_size - tail.ctrlZ;
  off_t newEnd = at + static_cast<off_t>(bytes.size());
  WriteResult result = writeAllAt(fd, bytes, at);
  if (result.ok && newEnd < st.st_size && ::ftruncate(fd, newEnd) != 0) result = failure(errno);
  if (result.ok) result = syncFile(fd);
  if (!result.ok) restore(fd, st.st_size, tail.ctrlZ);
  ::close(fd);
  return result;
}

WriteResult appendLinesAtomically(const std::string& path, std::string_view lines) {
  if (activeFault == WriteFault::FileRemoved) ::unlink(path.c_str());
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    return failure(error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return failure("não é um arquivo comum");
  }
  FileTail tail = readTail(fd, st.st_size);
  std::string bytes(static_cast<std::size_t>(st.st_size - tail.ctrlZ), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      int error = got < 0 ? errno : EIO;  // a file that shrank under us
      ::close(fd);
      return failure(error);
    }
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (!tail.endsLine) bytes += "\r\n";
  bytes += lines;
  return replaceFileAtomically(path, bytes);
}

WriteResult replaceFileAtomically(const std::string& path, std::string_view bytes) {
  std::string target = replacementTarget(path);
  std::size_t slash = target.rfind('/');
  std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = (slash == std::string::npos ? "" : directory) + "." + base + ".XXXXXX";

  if (activeFault == WriteFault::FileRemoved) ::unlink(target.c_str());
  if (activeFault == WriteFault::NoPermission) return failure(EACCES);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failure(errno);

  WriteResult result;
  if (::fchmod(fd, newFileMode(target)) != 0) result = failure(errno);
  if (result.ok) result = writeAllAt(fd, bytes, 0);
  if (result.ok) result = syncFile(fd);
  if (::close(fd) != 0 && result.ok) result = failure(errno);
  if (result.ok && ::rename(temporary.c_str(), target.c_str()) != 0) result = failure(errno);
  if (!result.ok) {
    ::unlink(temporary.c_str());
    return result;
  }
  syncDirectory(directory);
  return result;
}

WriteResult createFile(const std::string& path, std::string_view bytes) {
  return replaceFileAtomically(path, bytes);
}

void setWriteFaultForTesting(WriteFault fault) { activeFault = fault; }

}  // namespace station
