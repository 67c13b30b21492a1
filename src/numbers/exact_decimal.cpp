// Exact decimal expansion of doubles through std::to_chars, which is locale-independent
// and exact for any precision, and the shop rule for rounding: halves away from zero.
#include "numbers/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace numbers {

namespace {

// Digits after the first that make the scientific form exact: a double m * 2^(e-53) has at
// most 53 - e fractional digits, and at most ceil(e * log10(2)) + 1 integer digits.
int exactPrecision(double magnitude) {
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  int fractionalDigits = binaryExponent < 53 ? 53 - binaryExponent : 0;
  int decimalExponentBound = static_cast<int>(std::ceil(binaryExponent * 0.30103)) + 1;
  int precision = fractionalDigits + decimalExponentBound + 1;
  return precision > 0 ? precision : 0;
}

void stripTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

ExactDecimal exactDecimal(double value) {
  ExactDecimal number;
  number.negative = std::signbit(value);
  double magnitude = std::fabs(value);
  if (magnitude == 0) return number;

  // The largest precision needed (subnormals) is below 850 digits.
  std::array<char, 1024> text{};
  auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                 std::chars_format::scientific, exactPrecision(magnitude));
  if (ec != std::errc{}) return number;  // not reached for finite values

  // text is d.dddd...e[+-]xx
  const char* p = text.data();
  number.digits += *p++;
  if (*p == '.') {
    ++p;
    while (*p != 'e') number.digits += *p++;
  }
  ++p;  // 'e'
  int exponent = 0;
  std::from_chars(*p == '+' ? p + 1 : p, end, exponent);
  number.exponent = exponent;
  stripTrailingZeros(number.digits);
  return number;
}

void roundHalfAway(ExactDecimal& number, int kept) {
  if (static_cast<int>(number.digits.size()) <= kept) return;
  if (kept < 0) {
    number.digits.clear();
    return;
  }
  bool roundUp = number.digits[kept] >= '5';  // exact digits: 5 or more means at least half
  number.digits.resize(kept);
  if (roundUp) {
    int i = kept - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(number.digits.begin(), '1');  // carry out of the first digit
      ++number.exponent;
      if (kept > 0) number.digits.pop_back();
    }
  }
  stripTrailingZeros(number.digits);
}

}  // namespace numbers
