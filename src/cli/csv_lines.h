// The lines of a CSV file or of standard input, read a block at a time.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

// A line longer than this is no row of observations: the input is refused there, so that a
// file without line ends (or /dev/zero) is never gathered into memory.
inline constexpr std::size_t kLongestCsvLine = std::size_t{64} * 1024;

enum class CsvLine { line, end, tooLong, readError };

// Lines end in LF, CR LF or a lone CR (as old spreadsheets write); a UTF-8 byte-order mark
// at the start is dropped. Memory stays within a block and one line.
class CsvLineReader {
 public:
  // The stream stays open; the reader does not close it. It reads the stream in blocks, so
  // nothing else is to read from it meanwhile.
  explicit CsvLineReader(std::FILE* file);
  ~CsvLineReader();
  CsvLineReader(const CsvLineReader&) = delete;
  CsvLineReader& operator=(const CsvLineReader&) = delete;

  // The next line, without its line end, in `line`; line numbers count from 1.
  CsvLine next(std::string& line);
  long lineNumber() const { return lineNumber_; }
  // errno of a read error.
  int error() const { return error_; }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

  bool refill();

  std::FILE* file_;
  char* block_;
  const char* next_ = nullptr;
  const char* limit_ = nullptr;
  bool ended_ = false;
  long lineNumber_ = 0;
  bool afterCarriageReturn_ = false;
  int error_ = 0;
};

}  // namespace cli
