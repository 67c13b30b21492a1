// The shared number reader: one pass over the bytes, no allocation per number.
#include "station/number_reader.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "console/cp850.h"

namespace station {

namespace {

constexpr int kCtrlZ = 26;
constexpr int kLastSeparator = 32;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Passes a run of digits; false when there is none.
bool passDigits(std::string_view text, std::size_t& i) {
  std::size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i > start;
}

bool hasNumberShape(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (!passDigits(t, i)) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!passDigits(t, i)) return false;
  }
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!passDigits(t, i)) return false;
  }
  return i == t.size();
}

// Decimal exponent of the first non-zero digit of a well-formed number, or nothing when all
// its digits are zero. Saturates, so a 60-digit exponent cannot overflow.
std::optional<long> leadingExponent(std::string_view t) {
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  long integerDigits = 0;
  long position = 0;  // exponent of the current digit before scaling
  std::optional<long> first;
  std::size_t start = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  integerDigits = static_cast<long>(i - start);
  for (std::size_t k = start; k < i && !first; ++k)
    if (t[k] != '0') first = integerDigits - 1 - static_cast<long>(k - start);
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (position = -1; i < t.size() && isDigit(t[i]); ++i, --position)
      if (!first && t[i] != '0') first = position;
  }
  if (!first) return std::nullopt;
  long exponent = 0;
  if (i < t.size()) {  // 'E' or 'e'
    ++i;
    bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    for (; i < t.size(); ++i) exponent = exponent > 100000 ? exponent : exponent * 10 + (t[i] - '0');
    if (negative) exponent = -exponent;
  }
  return *first + exponent;
}

}  // namespace

std::optional<double> parseFileNumber(std::string_view token) {
  if (token.size() > kMaxNumberLength || !hasNumberShape(token)) return std::nullopt;
  bool negative = token[0] == '-';
  std::string_view unsigned_ = (token[0] == '+' || token[0] == '-') ? token.substr(1) : token;
  double value = 0;
  auto [end, ec] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    std::optional<long> exponent = leadingExponent(token);
    if (exponent && *exponent > 0) return std::nullopt;  // too large for a double
    value = 0;                                           // too small: zero
  } else if (ec != std::errc{} || end != unsigned_.data() + unsigned_.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

NumberReader::NumberReader(std::string_view bytes)
    : next_(bytes.data()), limit_(bytes.data() + bytes.size()) {}

NumberReader::NumberReader(int fd) : fd_(fd), block_(new char[kBlockSize]) {
  next_ = limit_ = block_.get();
}

bool NumberReader::refill() {
  if (fd_ < 0 || failed()) return false;
  for (;;) {
    ssize_t got = ::read(fd_, block_.get(), kBlockSize);
    if (got > 0) {
      next_ = block_.get();
      limit_ = next_ + got;
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    fail(ReadProblem::ReadError, line_,
         console::cp("erro de leitura: ") + console::utf8ToCp850(std::strerror(errno)));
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

void NumberReader::fail(ReadProblem problem, long line, std::string message) {
  problem_ = problem;
  errorLine_ = line;
  error_ = std::move(message);
}

bool NumberReader::readValue(double& value) {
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

  std::array<char, kMaxNumberLength> token;
  std::size_t length = 0;
  long tokenLine = line_;
  std::string_view text;
  // Usually the whole number and the separator behind it are in the buffer: take the number
  // where it lies. Its characters are no line ends, so only the CR LF pairing changes.
  const char* end = next_;
  while (end != limit_ && static_cast<unsigned char>(*end) > kLastSeparator) ++end;
  if (end != limit_) {
    length = static_cast<std::size_t>(end - next_);
    text = std::string_view(next_, length < token.size() ? length : token.size());
    next_ = end;
    afterCarriageReturn_ = false;
  } else {  // the number runs to the end of the buffer, and perhaps on into the next block
    while (c != kEnd && c > kLastSeparator) {  // Ctrl-Z and separators end the number
      if (length < token.size()) token[length] = static_cast<char>(c);
      ++length;
      consume(c);
      c = peek();
    }
    if (failed()) return false;
    text = std::string_view(token.data(), length < token.size() ? length : token.size());
  }
  std::optional<double> number = parseFileNumber(text);
  if (length > kMaxNumberLength || !number) {
    std::string what = length > kMaxNumberLength
                           ? console::cp("número com mais de 64 caracteres")
                           : console::cp("número inválido \"") + std::string(text) + "\"";
    fail(ReadProblem::BadNumber, tokenLine,
         console::cp("linha ") + std::to_string(tokenLine) + ": " + what);
    return false;
  }
  value = *number;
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

bool NumberReader::atEnd() {
  if (failed()) return true;
  int c = peek();
  return c == kEnd || c == kCtrlZ || failed();
}

}  // namespace station
