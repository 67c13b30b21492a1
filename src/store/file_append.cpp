// Appending in place behind the last line, with the old bytes put back on any failure.
#include "store/file_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "store/file_io.h"

namespace store {

namespace {

using file_io::failure;
using file_io::readAllAt;

constexpr char kCtrlZ = 26;
constexpr off_t kTailBlock = 4096;

// Where new lines go. The blank end of the file (codes 32 or less: blanks, line ends, NUL
// bytes, Ctrl-Z) is no data, and readers stop at a Ctrl-Z, so a line behind one would never
// be read: the new bytes replace everything from the end of the last line on (blank lines
// and NUL bytes an editor left), or from the first Ctrl-Z if it comes sooner (an old end
// mark). endsLine tells whether what stands before the cut ends a line (an empty file
// counts as ending one).
struct FileTail {
  off_t cut = 0;
  std::string replaced;  // the bytes from the cut to the end, put back when a write fails
  bool endsLine = true;
  bool hiddenText = false;  // a Ctrl-Z before the blank end: readers never see what follows
};

bool readAt(int fd, std::string& bytes, off_t offset) { return readAllAt(fd, bytes.data(), bytes.size(), offset); }

FileTail readTail(int fd, off_t size) {
  FileTail tail;
  tail.cut = size;
  // Backwards, block by block, to the start of the blank end.
  off_t blankStart = size;
  bool textBefore = false;
  std::string block;
  while (blankStart > 0 && !textBefore) {
    off_t start = blankStart > kTailBlock ? blankStart - kTailBlock : 0;
    block.resize(static_cast<std::size_t>(blankStart - start));
    if (!readAt(fd, block, start)) return tail;
    std::size_t i = block.size();
    while (i > 0 && static_cast<unsigned char>(block[i - 1]) <= 32) --i;
    textBefore = i > 0;
    blankStart = start + static_cast<off_t>(i);
  }
  for (off_t start = 0; start < blankStart && !tail.hiddenText; start += static_cast<off_t>(file_io::kBlockSize)) {
    block.resize(static_cast<std::size_t>(std::min<off_t>(file_io::kBlockSize, blankStart - start)));
    if (!readAt(fd, block, start)) return tail;
    tail.hiddenText = block.find(kCtrlZ) != std::string::npos;
  }
  std::string blank(static_cast<std::size_t>(size - blankStart), '\0');
  if (!readAt(fd, blank, blankStart)) return tail;

  std::size_t first = std::min(blank.find(kCtrlZ), blank.size());
  if (!textBefore) {
    first = 0;  // a file of nothing but blanks
  } else if (std::size_t lineEnd = blank.find_first_of("\r\n"); lineEnd < first) {
    first = std::min(first, lineEnd + (blank.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1));
  }
  tail.cut = blankStart + static_cast<off_t>(first);
  tail.replaced = blank.substr(first);
  tail.endsLine = first > 0 ? blank[first - 1] == '\n' || blank[first - 1] == '\r' : !textBefore;
  return tail;
}

}  // namespace

FileAppend::FileAppend(const StationLock& lock) : place_(lock.place()) {
  if (!lock.held()) {
    status_ = lock.failure();
    return;
  }
  // Opened for reading too: the tail decides where to write.
  int fd = file_io::openForWrite(lock.target(), O_RDWR | O_NONBLOCK);
  struct stat st;
  if (fd < 0) {
    status_ = failure(errno);
  } else if (::fstat(fd, &st) != 0) {
    status_ = failure(errno);
  } else if (Problem kind = fileKindProblem(st.st_mode); kind.any()) {
    status_ = failed(kind);
  }
  if (!status_.ok) {
    if (fd >= 0) ::close(fd);
    return;
  }
  FileTail tail = readTail(fd, st.st_size);
  if (tail.hiddenText) {
    status_ = failure(ProblemKind::hiddenText);  // lines behind it would never be read
    ::close(fd);
    return;
  }
  fd_ = fd;
  before_ = {st.st_dev, st.st_ino, st.st_size, tail.cut, tail.replaced};
  noted_ = writeAppendNote(place_, before_);
  writes_.offset = tail.cut;
  if (!tail.endsLine) writes_.pending = "\r\n";
  // The end mark goes first: a process stopped in between leaves the old lines, not a
  // remnant of the mark behind the new line.
  if (tail.cut < st.st_size && ::ftruncate(fd_, tail.cut) != 0) status_ = failure(errno);
}

FileAppend::~FileAppend() {
  if (fd_ < 0) return;
  if (!committed_) putBack(fd_, before_);
  if (noted_) removeAppendNote(place_);
  ::close(fd_);
}

WriteResult FileAppend::write(std::string_view lines) {
  writes_.add(fd_, lines, status_);
  return status_;
}

WriteResult FileAppend::commit() {
  writes_.flush(fd_, status_);
  if (status_.ok) status_ = file_io::syncFile(fd_);
  committed_ = status_.ok;
  return status_;
}

WriteResult appendWholeLine(const StationLock& lock, std::string_view line) {
  FileAppend append(lock);
  append.write(line);
  return append.commit();
}

}  // namespace store
