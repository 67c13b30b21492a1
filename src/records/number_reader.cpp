// The shared number reader: one pass over the bytes, no allocation per number.
#include "records/number_reader.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include "numbers/stored_line.h"
#include "store/end_mark.h"
#include "numbers/value_form.h"

namespace records {

NumberReader::NumberReader(std::string_view bytes)
    : next_(bytes.data()), limit_(bytes.data() + bytes.size()), blockBegin_(bytes.data()) {}

NumberReader::NumberReader(int fd, std::uint64_t limit) : fd_(fd), block_(new char[kBlockSize]), unread_(limit) {
  next_ = limit_ = blockBegin_ = block_.get();
}

bool NumberReader::refill() {
  if (fd_ < 0 || failed()) return false;
  blockOffset_ += static_cast<std::size_t>(limit_ - blockBegin_);
  next_ = limit_ = blockBegin_ = block_.get();
  return holdInView(1);
}

// Reads on until `bytes` bytes lie ahead in the block, the ones not yet passed moved to its
// start first, so that a line never straddles two blocks; false at the end of the file
// (or of the bytes in memory) before that, and when a read fails.
bool NumberReader::holdInView(std::size_t bytes) {
  if (static_cast<std::size_t>(limit_ - next_) >= bytes) return true;
  if (fd_ < 0 || failed()) return false;
  char* const start = block_.get();
  if (next_ != start) {
    const auto kept = static_cast<std::size_t>(limit_ - next_);
    std::memmove(start, next_, kept);
    blockOffset_ += static_cast<std::size_t>(next_ - blockBegin_);
    next_ = blockBegin_ = start;
    limit_ = start + kept;
  }
  while (static_cast<std::size_t>(limit_ - next_) < bytes) {
    const auto held = static_cast<std::size_t>(limit_ - start);
    const std::size_t room = kBlockSize - held;
    const std::size_t want = unread_ < room ? static_cast<std::size_t>(unread_) : room;
    ssize_t got = want == 0 ? 0 : ::read(fd_, start + held, want);
    if (got > 0) {
      limit_ += got;
      unread_ -= static_cast<std::uint64_t>(got);
      continue;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    store::Problem error(store::ProblemKind::readError);
    error.systemError = errno;
    error.access = store::FileAccess::read;
    fail(ReadProblem::ReadError, line_, std::move(error));
    return false;
  }
  return true;
}

int NumberReader::peek() {
  if (next_ == limit_ && !refill()) return kEnd;
  return static_cast<unsigned char>(*next_);
}

void NumberReader::consume(int c) {
  ++next_;
  if (c == '\r') {
    ++line_;
  } else if (c == '\n' && !afterCarriageReturn_) {
    ++line_;
  }
  afterCarriageReturn_ = c == '\r';
}

void NumberReader::fail(ReadProblem problem, long line, store::Problem error) {
  problem_ = problem;
  errorLine_ = line;
  error_ = std::move(error);
}

bool NumberReader::readValue(double& value) { return readToken(value, false); }

bool NumberReader::readValueOrMissing(double& value) { return readToken(value, true); }

bool NumberReader::readToken(double& value, bool missingAllowed) {
  value = 0;
  if (failed()) return false;
  int c = peek();
  while (c != kEnd && c != store::kEndMark && c <= store::kLastBlankCode) {
    consume(c);
    // The single spaces between the values of a line, without the line bookkeeping.
    while (next_ != limit_ && *next_ == ' ') {
      ++next_;
      afterCarriageReturn_ = false;
    }
    c = peek();
  }
  if (c == kEnd || c == store::kEndMark) return !failed();

  std::array<char, numbers::kMaxNumberLength> token;
  std::size_t length = 0;
  long tokenLine = line_;
  std::string_view text;
  // Ctrl-Z and separators end the number. Usually it lies whole in the current block and
  // is taken in place; one that runs into the block's end is gathered character by character.
  const char* end = next_;
  while (end != limit_ && static_cast<unsigned char>(*end) > store::kLastBlankCode) ++end;
  if (end != limit_ || fd_ < 0) {
    length = static_cast<std::size_t>(end - next_);
    text = std::string_view(next_, length < token.size() ? length : token.size());
    next_ = end;
    afterCarriageReturn_ = false;
  } else {
    while (c != kEnd && c > store::kLastBlankCode) {
      if (length < token.size()) token[length] = static_cast<char>(c);
      ++length;
      consume(c);
      c = peek();
    }
    if (failed()) return false;
    text = std::string_view(token.data(), length < token.size() ? length : token.size());
  }
  if (missingAllowed && text == numbers::kMissingToken) {
    value = std::numeric_limits<double>::quiet_NaN();  // the records' missing value
    ++numbersRead_;
    return true;
  }
  std::optional<double> number = numbers::parseFileNumber(text);
  if (length > numbers::kMaxNumberLength || !number) {
    const bool tooLong = length > numbers::kMaxNumberLength;
    store::Problem error(tooLong ? store::ProblemKind::numberTooLong : store::ProblemKind::badNumber);
    error.line = tokenLine;
    if (!tooLong) error.token = std::string(text);
    fail(ReadProblem::BadNumber, tokenLine, std::move(error));
    return false;
  }
  value = *number;
  ++numbersRead_;
  return true;
}

void NumberReader::skipLine() { skipLineNoting(); }

NumberReader::LineRest NumberReader::skipLineNoting() {
  LineRest rest;
  if (failed()) return rest;
  for (int c = peek(); c != kEnd && c != store::kEndMark; c = peek()) {
    consume(c);
    if (c == '\n') {
      rest.ended = true;
      return rest;
    }
    if (c == '\r') {
      if (peek() == '\n') consume('\n');
      rest.ended = true;
      return rest;
    }
    if (c > store::kLastBlankCode) rest.text = true;
  }
  return rest;
}

void NumberReader::failLine(long line, store::Problem problem) {
  if (failed()) return;
  problem.line = line;
  fail(ReadProblem::BadNumber, line, std::move(problem));
}

bool NumberReader::onlySeparatorsRemain() {
  // A number in view ahead means more to read: the reader then stays where it is, so that a
  // line in the written layout (which starts with a blank) can still be read in one go.
  if (!failed()) {
    for (const char* ahead = next_; ahead < limit_; ++ahead) {
      const int c = static_cast<unsigned char>(*ahead);
      if (c == store::kEndMark) break;
      if (c > store::kLastBlankCode) return false;
    }
  }
  int c = peek();
  while (c != kEnd && c != store::kEndMark && c <= store::kLastBlankCode) {
    consume(c);
    c = peek();
  }
  return atEnd();
}

bool NumberReader::textBehindEndMark() {
  for (int c = peek(); c != kEnd; c = peek()) {
    ++next_;  // past the end mark no line is counted
    if (c > store::kLastBlankCode) return true;
  }
  return false;
}

bool NumberReader::passEndMark() {
  if (failed() || peek() != store::kEndMark) return false;
  ++next_;
  afterCarriageReturn_ = false;
  return true;
}

bool NumberReader::readStoredLine(std::uint32_t needed, std::uint32_t mayBeMissing, double* values) {
  storedLine_ = nullptr;
  if (!holdInView(numbers::kStoredLineBytes) || !numbers::readStoredLine(next_, needed, mayBeMissing, values))
    return false;
  storedLine_ = next_;
  next_ += numbers::kStoredLineBytes;
  ++line_;
  afterCarriageReturn_ = false;
  return true;
}

bool NumberReader::atEnd() {
  if (failed()) return true;
  int c = peek();
  return c == kEnd || c == store::kEndMark || failed();
}

}  // namespace records
