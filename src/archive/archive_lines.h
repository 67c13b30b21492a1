// The lines of an archive file, read a block at a time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "records/text_lines.h"

namespace archive {

// Lines end in LF or CR LF (a lone CR is part of its line); a UTF-8 byte-order mark at the
// start is dropped. Memory stays within one block and one line, whatever the size of the file.
class ArchiveLines {
 public:
  // Opens the file; `error()` is set when it cannot be opened.
  explicit ArchiveLines(const std::string& path);
  ~ArchiveLines();
  ArchiveLines(const ArchiveLines&) = delete;
  ArchiveLines& operator=(const ArchiveLines&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // The next line without its line end (raw bytes); line numbers count from 1.
  records::TextLine next(std::string& line) { return lines_ ? lines_->next(line) : records::TextLine::readError; }
  long lineNumber() const { return lines_ ? lines_->lineNumber() : 0; }
  int error() const { return lines_ ? lines_->error() : openError_; }

 private:
  std::FILE* file_ = nullptr;
  std::unique_ptr<records::TextLines> lines_;
  int openError_ = 0;
};

}  // namespace archive
