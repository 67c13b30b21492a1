// The lines of an archive file, read a block at a time.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace archive {

// A line longer than this is no line of the archive: the file is refused there, so that a
// file without line ends is never gathered into memory.
inline constexpr std::size_t kLongestArchiveLine = std::size_t{64} * 1024;

enum class LineRead { line, end, tooLong, readError };

// Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is dropped. Memory stays
// within one block and one line, whatever the size of the file.
class ArchiveLines {
 public:
  // Opens the file; `error()` is set when it cannot be opened.
  explicit ArchiveLines(const std::string& path);
  ~ArchiveLines();
  ArchiveLines(const ArchiveLines&) = delete;
  ArchiveLines& operator=(const ArchiveLines&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // The next line without its line end (raw bytes); line numbers count from 1.
  LineRead next(std::string& line);
  long lineNumber() const { return lineNumber_; }
  int error() const { return error_; }

 private:
  bool fill();

  std::FILE* file_ = nullptr;
  std::vector<char> block_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  long lineNumber_ = 0;
  int error_ = 0;
};

}  // namespace archive
