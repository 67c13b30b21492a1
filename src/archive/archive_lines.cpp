// Opening an archive file to read it line by line.
#include "archive/archive_lines.h"

#include <cerrno>

namespace archive {

ArchiveLines::ArchiveLines(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    openError_ = errno;
    return;
  }
  lines_ = std::make_unique<records::TextLines>(file_, records::LineEnds::lineFeed);
}

ArchiveLines::~ArchiveLines() {
  lines_.reset();
  if (file_ != nullptr) std::fclose(file_);
}

}  // namespace archive
