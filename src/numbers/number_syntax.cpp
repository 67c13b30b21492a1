// Typed numbers: syntax check and conversion, independent of the locale.
#include "numbers/number_syntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "numbers/powers_of_ten.h"

namespace numbers {

namespace {

// A well-formed number (digits and at most one point) of at most fifteen digits: they form
// an exact integer and one division by an exact power of ten rounds correctly, so the result
// equals the full conversion. Zero is returned positive; nothing for longer numbers.
std::optional<double> quickConversion(std::string_view digitsAndPoint) {
  constexpr std::size_t kExactDigits = 15;
  std::int64_t digits = 0;
  std::size_t count = 0;
  std::size_t fractionDigits = 0;
  bool afterPoint = false;
  for (char c : digitsAndPoint) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (++count > kExactDigits) return std::nullopt;
    digits = digits * 10 + (c - '0');
    if (afterPoint) ++fractionDigits;
  }
  if (digits == 0) return 0.0;
  return static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
}

// The one parser of both syntaxes; commaIsMark lets a "," stand for the point.
std::optional<double> parseNumber(std::string_view text, bool commaIsMark) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;  // nothing, or a lone sign

  int points = 0;
  bool digits = false;
  bool nonZeroIntegerDigit = false;
  std::size_t comma = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' || (commaIsMark && c == ',')) {
      if (++points > 1) return std::nullopt;
      if (c == ',') comma = i;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (points == 0 && c != '0') nonZeroIntegerDigit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return 0.0;  // a lone point
  std::string withPoint;  // from_chars knows only the point
  if (comma != std::string_view::npos) {
    withPoint = text;
    withPoint[comma] = '.';
    text = withPoint;
  }

  if (std::optional<double> quick = quickConversion(text)) return negative && *quick != 0 ? -*quick : *quick;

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

}  // namespace

std::optional<double> parseTypedNumber(std::string_view text) { return parseNumber(text, false); }

std::optional<double> parseFieldNumber(std::string_view text) { return parseNumber(text, true); }

}  // namespace numbers
