// Splitting an input stream into lines, a block at a time.
#include "records/text_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace records {

TextLines::TextLines(std::FILE* file, LineEnds ends) : file_(file), ends_(ends), block_(new char[kBlockSize]) {
  next_ = limit_ = block_;
}

TextLines::~TextLines() { delete[] block_; }

// The next block of the stream, read as the system gives it (a pipe or a terminal a line
// at a time); false at its end or on an error (error_ says which).
bool TextLines::refill() {
  if (ended_) return false;
  const int fd = ::fileno(file_);
  for (;;) {
    const ssize_t got =
        fd >= 0 ? ::read(fd, block_, kBlockSize) : static_cast<ssize_t>(std::fread(block_, 1, kBlockSize, file_));
    if (got > 0) {
      next_ = block_;
      limit_ = block_ + got;
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || (fd < 0 && std::ferror(file_))) error_ = errno != 0 ? errno : EIO;
    ended_ = true;
    return false;
  }
}

TextLine TextLines::next(std::string& line) {
  line.clear();
  if (next_ == limit_ && !refill()) return error_ != 0 ? TextLine::readError : TextLine::end;
  if (afterCarriageReturn_ && *next_ == '\n') {  // the LF of a CR LF
    ++next_;
    if (next_ == limit_ && !refill()) return error_ != 0 ? TextLine::readError : TextLine::end;
  }
  afterCarriageReturn_ = false;
  ++lineNumber_;
  const bool loneCarriageReturnEnds = ends_ == LineEnds::anyOfThree;
  for (;;) {
    // The line's text in this block goes in at once, up to its end or the block's.
    const char* end = std::find_if(next_, limit_, [loneCarriageReturnEnds](char c) {
      return c == '\n' || (loneCarriageReturnEnds && c == '\r');
    });
    const auto taken = std::min(static_cast<std::size_t>(end - next_), kLongestTextLine - line.size());
    line.append(next_, taken);
    if (taken < static_cast<std::size_t>(end - next_)) return TextLine::tooLong;
    next_ = end;
    if (end != limit_) {
      afterCarriageReturn_ = *end == '\r';
      ++next_;
      break;
    }
    if (!refill()) break;
  }
  // With only LF ending a line, the CR of a CR LF (or at the end of the file) is gathered.
  if (!loneCarriageReturnEnds && !line.empty() && line.back() == '\r') line.pop_back();
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a UTF-8 byte-order mark
  return error_ != 0 ? TextLine::readError : TextLine::line;
}

}  // namespace records
