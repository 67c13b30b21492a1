// Reads the numbers of station files and Config.agm by the shared reading rules.
//
// Characters of code 32 or less separate numbers (line ends included); a Ctrl-Z (26) ends
// the file; a number asked for at the end of the file reads as 0. After the last number
// wanted from a line, skipLine() passes the rest of the line and its end: a carriage return
// with a line feed directly behind it, a lone carriage return, or a lone line feed.
#pragma once

#include "numbers/number_parse.h"
#include "store/problem.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace records {

// What stopped a reader.
enum class ReadProblem {
  None,
  BadNumber,  // a token that is not a number, out of range, or longer than 64 characters
  ReadError,  // the operating system refused to read
};

class NumberReader {
 public:
  // Reads from memory; the bytes must outlive the reader.
  explicit NumberReader(std::string_view bytes);
  // A temporary string would be gone before the first read.
  template <typename T>
    requires std::is_same_v<T, std::string>
  explicit NumberReader(T&&) = delete;
  // Reads from an open descriptor, in large blocks; the descriptor is not closed. With a
  // limit, the file ends for the reader after that many bytes (what stands behind was never
  // committed).
  explicit NumberReader(int fd, std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

  NumberReader(const NumberReader&) = delete;
  NumberReader& operator=(const NumberReader&) = delete;

  // The next number; 0 at the end of the file. False (and value 0) when the reader has
  // failed, now or before: the rest of the file is then not read.
  bool readValue(double& value);
  // The same, but the token "NA" (exactly so) is a value that was not observed: a quiet NaN.
  // For the readings and derived values of a station line; dates and Config.agm take no NA.
  bool readValueOrMissing(double& value);
  // Passes the rest of the current line and its line end; a Ctrl-Z stops it.
  void skipLine();
  // The same, for a reader that takes a line as a whole day: what stood behind the values
  // taken. `text` when a character other than a blank came before the line end; `ended`
  // when a line end came (not the end of the file or a Ctrl-Z).
  struct LineRest {
    bool text = false;
    bool ended = false;
  };
  LineRest skipLineNoting();
  // Stops the reader as damaged on `line`, with what is wrong there (a problem at a line:
  // lineTooShort with its count, lineTooLong, lineWithoutEnd); its line is set here.
  void failLine(long line, store::Problem problem);
  // A station line as the program writes every line (stored_line.h), read in one go when it
  // is one: bit i of `needed` asks for values[i] (nineteen of them), a missing value is taken
  // where `mayBeMissing` allows it. The values and the position after it are then those of
  // readValue for each value and skipLine(). False for any other line, at the end of the
  // file and when the reader has failed: the position and `values` are then unchanged, so
  // the caller reads the line value by value.
  bool readStoredLine(std::uint32_t needed, std::uint32_t mayBeMissing, double* values);
  // The kStoredLineBytes bytes of the line the last readStoredLine call read, valid until the
  // next call of any reading function; null when that call read no line.
  const char* storedLineText() const { return storedLine_; }
  // True when no character remains, the next one is a Ctrl-Z, or the reader has failed (so
  // that "read a record until at end" loops always finish).
  bool atEnd();
  // Passes separators (blanks, line ends, NUL bytes); true when nothing but them stood
  // before the end of the file or a Ctrl-Z, so that no further number can be read.
  bool onlySeparatorsRemain();
  // Once the reader stands at a Ctrl-Z: true when text (a character above code 32 other
  // than Ctrl-Z) follows it somewhere, which no reader ever sees. Reads to the end.
  bool textBehindEndMark();
  // Once the reader stands at a Ctrl-Z: passes it, so that what stands behind it can be
  // read (lines counted on); false when the reader stood at no Ctrl-Z.
  bool passEndMark();

  // Numbers read from the file so far (values given at its end not counted).
  long numbersRead() const { return numbersRead_; }

  // Bytes passed so far, from the start of the file or memory: after skipLine(), where the
  // next line begins.
  std::size_t offset() const { return blockOffset_ + static_cast<std::size_t>(next_ - blockBegin_); }

  bool failed() const { return problem_ != ReadProblem::None; }
  ReadProblem problem() const { return problem_; }
  // Line of the next character, counting from 1; on a bad number, the line of that number.
  long line() const { return failed() ? errorLine_ : line_; }
  // What went wrong (badNumber with its line and token, numberTooLong, readError); none
  // while fine. It names no file.
  const store::Problem& error() const { return error_; }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;
  static constexpr int kEnd = -1;

  int peek();
  void consume(int c);
  bool refill();
  bool holdInView(std::size_t bytes);
  bool readToken(double& value, bool missingAllowed);
  void fail(ReadProblem problem, long line, store::Problem error);

  const char* next_ = nullptr;
  const char* limit_ = nullptr;
  const char* blockBegin_ = nullptr;
  const char* storedLine_ = nullptr;  // the bytes now in view start here...
  std::size_t blockOffset_ = 0;       // ...this far into the file
  int fd_ = -1;
  std::unique_ptr<char[]> block_;  // only for descriptors
  std::uint64_t unread_ = 0;       // bytes of the descriptor the reader may still read
  long line_ = 1;
  long numbersRead_ = 0;
  bool afterCarriageReturn_ = false;
  ReadProblem problem_ = ReadProblem::None;
  long errorLine_ = 0;
  store::Problem error_;
};

}  // namespace records
