// The shared number reader: one pass over the bytes, no allocation per number.
#include "records/number_reader.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>

#include "numbers/stored_form_read.h"
#include "numbers/value_form.h"

namespace records {

namespace {

constexpr int kCtrlZ = 26;
constexpr int kLastSeparator = 32;

}  // namespace

NumberReader::NumberReader(std::string_view bytes)
    : next_(bytes.data()), limit_(bytes.data() + bytes.size()), blockBegin_(bytes.data()) {}

NumberReader::NumberReader(int fd) : fd_(fd), block_(new char[kBlockSize]) {
  next_ = limit_ = blockBegin_ = block_.get();
}

bool NumberReader::refill() {
  if (fd_ < 0 || failed()) return false;
  for (;;) {
    ssize_t got = ::read(fd_, block_.get(), kBlockSize);
    if (got > 0) {
      blockOffset_ += static_cast<std::size_t>(limit_ - blockBegin_);
      next_ = blockBegin_ = block_.get();
      limit_ = next_ + got;
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    store::Problem error(store::ProblemKind::readError);
    error.systemError = errno;
    error.access = store::FileAccess::read;
    fail(ReadProblem::ReadError, line_, std::move(error));
    return false;
  }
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
  while (c != kEnd && c != kCtrlZ && c <= kLastSeparator) {
    consume(c);
    // The single spaces between the values of a line, without the line bookkeeping.
    while (next_ != limit_ && *next_ == ' ') {
      ++next_;
      afterCarriageReturn_ = false;
    }
    c = peek();
  }
  if (c == kEnd || c == kCtrlZ) return !failed();

  std::array<char, numbers::kMaxNumberLength> token;
  std::size_t length = 0;
  long tokenLine = line_;
  std::string_view text;
  // Ctrl-Z and separators end the number. Usually it lies whole in the current block and
  // is taken in place; one that runs into the block's end is gathered character by character.
  const char* end = next_;
  while (end != limit_ && static_cast<unsigned char>(*end) > kLastSeparator) ++end;
  if (end != limit_ || fd_ < 0) {
    length = static_cast<std::size_t>(end - next_);
    text = std::string_view(next_, length < token.size() ? length : token.size());
    next_ = end;
    afterCarriageReturn_ = false;
  } else {
    while (c != kEnd && c > kLastSeparator) {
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

void NumberReader::skipLine() {
  if (failed()) return;
  for (int c = peek(); c != kEnd && c != kCtrlZ; c = peek()) {
    consume(c);
    if (c == '\n') return;
    if (c == '\r') {
      if (peek() == '\n') consume('\n');
      return;
    }
  }
}

bool NumberReader::onlySeparatorsRemain() {
  // A number in view ahead means more to read: the reader then stays where it is, so that a
  // line in the written layout (which starts with a blank) can still be read in one go.
  if (!failed()) {
    for (const char* ahead = next_; ahead < limit_; ++ahead) {
      const int c = static_cast<unsigned char>(*ahead);
      if (c == kCtrlZ) break;
      if (c > kLastSeparator) return false;
    }
  }
  int c = peek();
  while (c != kEnd && c != kCtrlZ && c <= kLastSeparator) {
    consume(c);
    c = peek();
  }
  return atEnd();
}

bool NumberReader::textBehindEndMark() {
  for (int c = peek(); c != kEnd; c = peek()) {
    ++next_;  // past the end mark no line is counted
    if (c > kLastSeparator) return true;
  }
  return false;
}

bool NumberReader::readStoredLine(std::span<double* const> values, std::uint32_t needed) {
  if (failed() || values.empty() || peek() == kEnd) return false;
  constexpr std::size_t kFieldStride = numbers::kValueFormWidth + 1;  // the value and the space behind it
  const std::size_t width = values.size() * kFieldStride + 1;  // CR LF in place of the last space
  if (static_cast<std::size_t>(limit_ - next_) < width) return false;
  const char* const lineEnd = next_ + width - 2;
  if (lineEnd[0] != '\r' || lineEnd[1] != '\n') return false;
  const char* field = next_;
  for (double* value : values) {
    // The sign position is a separator when blank, part of the number when "-"; a space
    // follows every value but the last.
    const char sign = field[0];
    if ((sign != ' ' && sign != '-') || (field[numbers::kValueFormWidth] != ' ' && field + numbers::kValueFormWidth != lineEnd))
      return false;
    // Any text of the form is a number the full conversion takes, whatever its exponent.
    if ((needed & 1) != 0 ? !numbers::readStoredBody(field + 1, sign == '-', *value) : !numbers::hasStoredLayout(field + 1))
      return false;
    needed >>= 1;
    field += kFieldStride;
  }
  next_ = lineEnd + 2;
  ++line_;
  afterCarriageReturn_ = false;
  return true;
}

bool NumberReader::atEnd() {
  if (failed()) return true;
  int c = peek();
  return c == kEnd || c == kCtrlZ || failed();
}

}  // namespace records
