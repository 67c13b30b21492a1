// The lines of a text file or of standard input, read a block at a time: the CSV files of
// the import and the files of the national archive.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace records {

// A line longer than this is no line of days: the input is refused there, so that a file
// without line ends (or /dev/zero) is never gathered into memory.
inline constexpr std::size_t kLongestTextLine = std::size_t{64} * 1024;

enum class TextLine { line, end, tooLong, readError };

// What ends a line: LF, CR LF or a lone CR (as old spreadsheets write), or only LF and CR LF
// (a lone CR is then part of the line).
enum class LineEnds { anyOfThree, lineFeed };

// A UTF-8 byte-order mark at the start is dropped. Memory stays within a block and one line.
class TextLines {
 public:
  // The stream stays open; the reader does not close it. It reads the stream in blocks, so
  // nothing else is to read from it meanwhile.
  TextLines(std::FILE* file, LineEnds ends);
  ~TextLines();
  TextLines(const TextLines&) = delete;
  TextLines& operator=(const TextLines&) = delete;

  // The next line, without its line end, in `line`; line numbers count from 1.
  TextLine next(std::string& line);
  long lineNumber() const { return lineNumber_; }
  // errno of a read error.
  int error() const { return error_; }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

  bool refill();

  std::FILE* file_;
  LineEnds ends_;
  char* block_;
  const char* next_ = nullptr;
  const char* limit_ = nullptr;
  bool ended_ = false;
  long lineNumber_ = 0;
  bool afterCarriageReturn_ = false;
  int error_ = 0;
};

}  // namespace records
