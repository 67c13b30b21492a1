// Reading an archive file line by line, a block at a time.
#include "archive/archive_lines.h"

#include <cerrno>
#include <cstring>

namespace archive {

namespace {
constexpr std::size_t kBlock = std::size_t{64} * 1024;
}

ArchiveLines::ArchiveLines(const std::string& path) : block_(kBlock) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) error_ = errno;
}

ArchiveLines::~ArchiveLines() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ArchiveLines::fill() {
  if (file_ == nullptr) return false;
  size_ = std::fread(block_.data(), 1, block_.size(), file_);
  at_ = 0;
  if (size_ == 0 && std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
  return size_ > 0;
}

LineRead ArchiveLines::next(std::string& line) {
  line.clear();
  bool any = false;
  while (true) {
    if (at_ == size_ && !fill()) {
      if (error_ != 0) return LineRead::readError;
      if (!any) return LineRead::end;
      break;
    }
    any = true;
    const char* start = block_.data() + at_;
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', size_ - at_));
    const std::size_t length = end == nullptr ? size_ - at_ : static_cast<std::size_t>(end - start);
    if (line.size() + length > kLongestArchiveLine) {
      ++lineNumber_;
      return LineRead::tooLong;
    }
    line.append(start, length);
    at_ += length;
    if (end != nullptr) {
      ++at_;
      break;
    }
  }
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (lineNumber_ == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
  return LineRead::line;
}

}  // namespace archive
