// Typed numbers: syntax check and conversion, independent of the locale.
#include "numbers/number_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "numbers/powers_of_ten.h"

namespace numbers {

namespace {

// Numbers of at most this many digits are converted from their digits as one exact integer:
// one division by an exact power of ten rounds correctly, so the result equals the full
// conversion.
constexpr std::size_t kExactDigits = 15;

// The full parser of both syntaxes, for what the quick path below leaves (more digits than
// it converts exactly, or text that is no number); commaIsMark lets a "," stand for the
// point. Out of line, so that the quick path stays small: most numbers never come here.
[[gnu::noinline]] std::optional<double> parseNumberFully(std::string_view text, bool commaIsMark) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;  // nothing, or a lone sign

  // One pass checks the syntax.
  int points = 0;
  bool nonZeroIntegerDigit = false;
  std::size_t comma = std::string_view::npos;
  std::size_t digitCount = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' || (commaIsMark && c == ',')) {
      if (++points > 1) return std::nullopt;
      if (c == ',') comma = i;
    } else if (c >= '0' && c <= '9') {
      if (points == 0 && c != '0') nonZeroIntegerDigit = true;
      ++digitCount;
    } else {
      return std::nullopt;
    }
  }
  if (digitCount == 0) return 0.0;  // a lone point

  std::string withPoint;  // from_chars knows only the point
  if (comma != std::string_view::npos) {
    withPoint = text;
    withPoint[comma] = '.';
    text = withPoint;
  }
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    if (nonZeroIntegerDigit) return std::nullopt;  // far too large
    return 0.0;                                    // too small to hold: zero
  }
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value > kLargestTypedNumber) return std::nullopt;
  if (value == 0) return 0.0;  // no negative zero
  return negative ? -value : value;
}

// Both syntaxes, the common case in one tight pass: digits with at most one mark and at most
// kExactDigits digits, as every reading of an import is. Anything else (a sign alone, a
// second mark, another character, more digits) goes to the full parser, which decides.
std::optional<double> parseNumber(std::string_view text, bool commaIsMark) {
  const char* start = text.data();
  const char* const end = start + text.size();
  const bool negative = start != end && *start == '-';
  if (start != end && (*start == '+' || *start == '-')) ++start;
  const char* mark = nullptr;
  std::uint64_t digits = 0;  // wraps past nineteen digits, but then is not used
  const char* at = start;
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
    if (digit <= 9) {
      digits = digits * 10 + digit;
    } else if (mark == nullptr && (*at == '.' || (commaIsMark && *at == ','))) {
      mark = at;
    } else {
      break;
    }
  }
  const auto digitCount = static_cast<std::size_t>(end - start) - (mark != nullptr ? 1 : 0);
  if (at != end || start == end || digitCount > kExactDigits) return parseNumberFully(text, commaIsMark);
  if (digits == 0) return 0.0;  // no negative zero; a lone mark is 0 too
  const auto fractionDigits = mark != nullptr ? static_cast<std::size_t>(end - mark - 1) : 0;
  const double quick = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
  return negative ? -quick : quick;
}

}  // namespace

std::optional<double> parseTypedNumber(std::string_view text) { return parseNumber(text, false); }

std::optional<double> parseFieldNumber(std::string_view text) { return parseNumber(text, true); }

}  // namespace numbers
