// File writes that leave either the old bytes or the complete new ones, never a mix.
#include "core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "console/cp850.h"

namespace core {

namespace {

WriteFault activeFault = WriteFault::None;

constexpr char kCtrlZ = 26;

// Lines added behind a Ctrl-Z that has text after it would never be read.
constexpr const char* kHiddenTextReason = "tem um Ctrl-Z antes do fim; um dia gravado depois dele näo seria lido";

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

// Where new lines go. Readers stop at a Ctrl-Z, so a line behind one would never be read:
// when the end of the file is blank (codes 32 or less) and holds a Ctrl-Z, the new bytes
// replace everything from the first such Ctrl-Z on (an old end mark, with or without a line
// end an editor put behind it). endsLine tells whether what stands before the cut ends a
// line (an empty file counts as ending one).
struct FileTail {
  off_t cut = 0;
  std::string replaced;  // the bytes from the cut to the end, put back when a write fails
  bool endsLine = true;
  bool hiddenText = false;  // a Ctrl-Z before the blank end: readers never see what follows
};

bool readAllAt(int fd, std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = EIO;  // a file that shrank under us
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

FileTail readTail(int fd, off_t size) {
  FileTail tail;
  tail.cut = size;
  // Backwards, block by block, to the start of the blank end.
  off_t blankStart = size;
  bool textBefore = false;
  std::string block;
  while (blankStart > 0 && !textBefore) {
    off_t start = blankStart > 4096 ? blankStart - 4096 : 0;
    block.resize(static_cast<std::size_t>(blankStart - start));
    if (!readAllAt(fd, block, start)) return tail;
    std::size_t i = block.size();
    while (i > 0 && static_cast<unsigned char>(block[i - 1]) <= 32) --i;
    textBefore = i > 0;
    blankStart = start + static_cast<off_t>(i);
  }
  for (off_t start = 0; start < blankStart && !tail.hiddenText; start += 65536) {
    block.resize(static_cast<std::size_t>(std::min<off_t>(65536, blankStart - start)));
    if (!readAllAt(fd, block, start)) return tail;
    tail.hiddenText = block.find(kCtrlZ) != std::string::npos;
  }
  std::string blank(static_cast<std::size_t>(size - blankStart), '\0');
  if (!readAllAt(fd, blank, blankStart)) return tail;

  std::size_t first = blank.find(kCtrlZ);
  if (first == std::string::npos) first = blank.size();
  tail.cut = blankStart + static_cast<off_t>(first);
  tail.replaced = blank.substr(first);
  tail.endsLine = first > 0 ? blank[first - 1] == '\n' || blank[first - 1] == '\r' : !textBefore;
  return tail;
}

// Puts the file back to its old length and the old bytes behind the cut.
void restore(int fd, off_t size, const FileTail& tail) {
  if (::ftruncate(fd, size) == 0 && !tail.replaced.empty()) {
    WriteFault fault = activeFault;
    activeFault = WriteFault::None;  // the repair itself must not meet the pretended fault
    writeAllAt(fd, tail.replaced, tail.cut);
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

// Checks that the just opened file (fd, -1 when the open failed) is a regular file that can
// take lines its readers will see, and finds where they go. On failure the file is closed.
WriteResult inspectAppendTarget(int fd, off_t& size, FileTail& tail) {
  if (fd < 0) return failure(errno);
  struct stat st;
  WriteResult result;
  if (::fstat(fd, &st) != 0) {
    result = failure(errno);
  } else if (!S_ISREG(st.st_mode)) {
    result = failure("näo é um arquivo comum");
  } else {
    size = st.st_size;
    tail = readTail(fd, size);
    if (tail.hiddenText) result = failure(kHiddenTextReason);
  }
  if (!result.ok) ::close(fd);
  return result;
}

}  // namespace

WriteResult appendWholeLine(const std::string& path, std::string_view line) {
  FileTail tail;
  off_t size = 0;
  int fd = openForWrite(path, O_RDWR | O_NONBLOCK);  // read: the tail decides where to write
  if (WriteResult opened = inspectAppendTarget(fd, size, tail); !opened.ok) return opened;
  std::string bytes = tail.endsLine ? std::string() : std::string("\r\n");
  bytes += line;
  // The end mark goes first: a process stopped in between leaves the old lines, not a
  // remnant of the mark behind the new line.
  WriteResult result;
  if (tail.cut < size && ::ftruncate(fd, tail.cut) != 0) result = failure(errno);
  if (result.ok) result = writeAllAt(fd, bytes, tail.cut);
  if (result.ok) result = syncFile(fd);
  if (!result.ok) restore(fd, size, tail);
  ::close(fd);
  return result;
}

WriteResult appendLinesAtomically(const std::string& path, std::string_view lines) {
  if (activeFault == WriteFault::FileRemoved) ::unlink(path.c_str());
  FileTail tail;
  off_t size = 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (WriteResult opened = inspectAppendTarget(fd, size, tail); !opened.ok) return opened;
  std::string bytes(static_cast<std::size_t>(tail.cut), '\0');
  if (!readAllAt(fd, bytes, 0)) {
    int error = errno;
    ::close(fd);
    return failure(error);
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

}  // namespace core
