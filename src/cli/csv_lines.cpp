// Splitting an input stream into lines, with any of the three line ends, a block at a time.
#include "cli/csv_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace cli {

CsvLineReader::CsvLineReader(std::FILE* file) : file_(file), block_(new char[kBlockSize]) { next_ = limit_ = block_; }

CsvLineReader::~CsvLineReader() { delete[] block_; }

// The next block of the stream, read as the system gives it (a pipe or a terminal a line
// at a time); false at its end or on an error (error_ says which).
bool CsvLineReader::refill() {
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
    if (got < 0 || (fd < 0 && std::ferror(file_))) error_ = errno;
    ended_ = true;
    return false;
  }
}

CsvLine CsvLineReader::next(std::string& line) {
  line.clear();
  if (next_ == limit_ && !refill()) return error_ != 0 ? CsvLine::readError : CsvLine::end;
  if (afterCarriageReturn_ && *next_ == '\n') {  // the LF of a CR LF
    ++next_;
    if (next_ == limit_ && !refill()) return error_ != 0 ? CsvLine::readError : CsvLine::end;
  }
  afterCarriageReturn_ = false;
  ++lineNumber_;
  for (;;) {
    // The line's text in this block goes in at once, up to its end or the block's.
    const char* end = std::find_if(next_, limit_, [](char c) { return c == '\n' || c == '\r'; });
    const auto taken = std::min(static_cast<std::size_t>(end - next_), kLongestCsvLine - line.size());
    line.append(next_, taken);
    if (taken < static_cast<std::size_t>(end - next_)) return CsvLine::tooLong;
    next_ = end;
    if (end != limit_) {
      afterCarriageReturn_ = *end == '\r';
      ++next_;
      break;
    }
    if (!refill()) break;
  }
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a UTF-8 byte-order mark
  return error_ != 0 ? CsvLine::readError : CsvLine::line;
}

}  // namespace cli
