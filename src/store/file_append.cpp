// Appending in place behind the last line, through a journal note that can put it back.
#include "store/file_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "store/end_mark.h"
#include "store/file_io.h"

namespace store {

namespace {

using file_io::failure;
using file_io::readAllAt;

constexpr off_t kTailBlock = 4096;

// Where new lines go. The blank end of the file (codes 32 or less: blanks, line ends, NUL
// bytes, Ctrl-Z) is no data, and readers stop at a Ctrl-Z, so a line behind one would never
// be read: the new bytes replace everything from the end of the last line on (blank lines
// and NUL bytes an editor left), or from the first Ctrl-Z if it comes sooner (an old end
// mark). endsLine tells whether what stands before the cut ends a line (an empty file
// counts as ending one). The file is read a block at a time, however long its blank end.
struct FileTail {
  off_t cut = 0;
  bool endsLine = true;
  bool hiddenText = false;  // a Ctrl-Z before the blank end: readers never see what follows
  bool readFailed = false;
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
    if (!readAt(fd, block, start)) return {size, true, false, true};
    std::size_t i = block.size();
    while (i > 0 && static_cast<unsigned char>(block[i - 1]) <= kLastBlankCode) --i;
    textBefore = i > 0;
    blankStart = start + static_cast<off_t>(i);
  }
  for (off_t start = 0; start < blankStart && !tail.hiddenText; start += static_cast<off_t>(file_io::kBlockSize)) {
    block.resize(static_cast<std::size_t>(std::min<off_t>(file_io::kBlockSize, blankStart - start)));
    if (!readAt(fd, block, start)) return {size, true, false, true};
    tail.hiddenText = block.find(kEndMark) != std::string::npos;
  }
  if (!textBefore) {  // a file of nothing but blanks
    tail.cut = 0;
    return tail;
  }
  // Forwards through the blank end: the cut is behind the first line end, or at the first
  // Ctrl-Z when that comes sooner.
  for (off_t start = blankStart; start < size; start += static_cast<off_t>(file_io::kBlockSize)) {
    block.resize(static_cast<std::size_t>(std::min<off_t>(file_io::kBlockSize, size - start)));
    if (!readAt(fd, block, start)) return {size, true, false, true};
    const std::size_t lineEnd = block.find_first_of("\r\n");
    const std::size_t ctrlZ = block.find(kEndMark);
    if (ctrlZ != std::string::npos && ctrlZ <= lineEnd) {
      tail.cut = start + static_cast<off_t>(ctrlZ);
      tail.endsLine = false;
      return tail;
    }
    if (lineEnd != std::string::npos) {
      std::size_t after = lineEnd + 1;
      if (block[lineEnd] == '\r') {
        if (after == block.size()) {  // the LF of a CR LF may start the next block
          char next = 0;
          if (start + static_cast<off_t>(after) < size && readAllAt(fd, &next, 1, start + static_cast<off_t>(after)) &&
              next == '\n')
            ++after;
        } else if (block[after] == '\n') {
          ++after;
        }
      }
      tail.cut = start + static_cast<off_t>(after);
      return tail;
    }
  }
  tail.endsLine = false;  // blanks behind the last value, no line end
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
  } else if ((st.st_mode & S_IWUSR) == 0) {
    status_ = failure(EACCES);  // set read-only by its owner: not even root writes it
  }
  if (!status_.ok) {
    if (fd >= 0) ::close(fd);
    return;
  }
  fd_ = fd;
  FileTail tail = readTail(fd, st.st_size);
  if (tail.readFailed) {
    status_ = failure(errno);
    return;
  }
  if (tail.hiddenText) {
    status_ = failure(ProblemKind::hiddenText);  // lines behind it would never be read
    return;
  }
  // The new line begins where the old one had a Ctrl-Z or no line end: a CR LF first.
  const bool needsLineEnd = !tail.endsLine && tail.cut > 0;
  before_ = {st.st_dev, st.st_ino, st.st_size, tail.cut};
  note_.emplace(place_, st.st_mode);
  if (note_->status().ok) note_->saveOverwritten(fd_, tail.cut, st.st_size);
  if (note_->status().ok && needsLineEnd) note_->add("\r\n");
  status_ = note_->status();
}

FileAppend::~FileAppend() {
  if (fd_ < 0) return;
  if (touched_ && !committed_) note_->putBack(fd_);
  note_.reset();  // removes a note that is still there
  ::close(fd_);
}

WriteResult FileAppend::write(std::string_view lines) {
  if (status_.ok) status_ = note_->add(lines);
  return status_;
}

WriteResult FileAppend::commit() {
  if (!status_.ok) return status_;
  status_ = note_->seal(fd_, before_);
  if (status_.ok) {
    touched_ = true;  // from the cut on, the file is now the note's to put back
    if (before_.cut < before_.size) status_ = file_io::truncateFile(fd_, before_.cut);
  }
  if (status_.ok) status_ = note_->copyNewBytesTo(fd_);
  if (status_.ok) status_ = file_io::syncFile(fd_);
  if (status_.ok) status_ = note_->remove();  // the commit point
  committed_ = status_.ok;
  return status_;
}

WriteResult appendWholeLine(const StationLock& lock, std::string_view line) {
  FileAppend append(lock);
  append.write(line);
  return append.commit();
}

}  // namespace store
