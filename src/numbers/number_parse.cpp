// Conversion of one number token of a station file or Config.agm.
#include "numbers/number_parse.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "numbers/powers_of_ten.h"
#include "numbers/stored_form_read.h"

namespace numbers {

namespace {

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

// The form every program-written value has: "d.ddddddddddE+dd", a "-" in front when
// negative. Taken by position; nothing for any other text.
std::optional<double> parseStoredForm(std::string_view t) {
  bool negative = t.size() == 17 && t[0] == '-';
  if (negative) t.remove_prefix(1);
  double value;
  if (t.size() != 16 || !readStoredBody(t.data(), negative, value)) return std::nullopt;
  return value;
}

// The common case, as the files hold them (" 2.3000000000E-01"): a well-formed number of at
// most fifteen significant digits and a small exponent. The digits then form an exact
// integer and one multiplication or division by an exact power of ten rounds correctly, so
// the result equals the full conversion. Nothing for any other text, well-formed or not.
std::optional<double> parseShortNumber(std::string_view t) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  std::int64_t digits = 0;
  int digitCount = 0;
  int scale = 0;  // decimal exponent of the last digit taken
  auto takeDigits = [&](bool fraction) {
    std::size_t first = i;
    for (; i < t.size() && isDigit(t[i]); ++i) {
      if (digits != 0 || t[i] != '0') ++digitCount;
      if (digitCount > 15) return false;
      digits = digits * 10 + (t[i] - '0');
      if (fraction) --scale;
    }
    return i > first;
  };
  if (!takeDigits(false)) return std::nullopt;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!takeDigits(true)) return std::nullopt;
  }
  if (i < t.size()) {  // "E" or "e", an optional sign and one to three digits
    if (t[i] != 'E' && t[i] != 'e') return std::nullopt;
    ++i;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
    std::size_t first = i;
    int exponent = 0;
    for (; i < t.size() && isDigit(t[i]) && i - first < 3; ++i) exponent = exponent * 10 + (t[i] - '0');
    if (i == first || i != t.size()) return std::nullopt;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (scale < -numbers::kLargestExactPowerOfTen || scale > numbers::kLargestExactPowerOfTen) return std::nullopt;
  double value = static_cast<double>(digits);
  value = scale < 0 ? value / numbers::kExactPowersOfTen[-scale] : value * numbers::kExactPowersOfTen[scale];
  return negative ? -value : value;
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
  if (token.size() > kMaxNumberLength) return std::nullopt;
  if (std::optional<double> stored = parseStoredForm(token)) return stored;
  if (std::optional<double> quick = parseShortNumber(token)) return quick;
  if (!hasNumberShape(token)) return std::nullopt;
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

}  // namespace numbers
