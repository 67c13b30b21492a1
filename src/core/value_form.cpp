// Writing reals in the fixed 17-character form, rounded to eleven significant digits.
#include "core/value_form.h"

#include <cmath>

#include "core/exact_decimal.h"

namespace core {

namespace {

constexpr int kSignificantDigits = 11;
constexpr int kLargestExponent = 99;
constexpr int kSmallestExponent = -99;

// The value rounded to eleven significant digits; zero has no digits.
core::ExactDecimal roundedValue(double value) {
  core::ExactDecimal number = core::exactDecimal(value);
  core::roundHalfAway(number, kSignificantDigits);
  return number;
}

}  // namespace

bool isStorable(double value) {
  if (!std::isfinite(value)) return false;
  // Far enough below 1E+100 that no rounding reaches it: no need for the exact digits.
  if (std::fabs(value) < 9.9e99) return true;
  core::ExactDecimal number = roundedValue(value);
  return number.digits.empty() || number.exponent <= kLargestExponent;
}

std::string formatValue17(double value) {
  if (!std::isfinite(value)) return std::string(kValueFormWidth, '*');
  core::ExactDecimal number = roundedValue(value);
  if (!number.digits.empty() && number.exponent > kLargestExponent)
    return std::string(kValueFormWidth, '*');
  if (number.digits.empty() || number.exponent < kSmallestExponent)
    return " 0.0000000000E+00";

  number.digits.resize(kSignificantDigits, '0');
  int exponent = number.exponent;
  std::string text;
  text.reserve(kValueFormWidth);
  text += number.negative ? '-' : ' ';
  text += number.digits[0];
  text += '.';
  text.append(number.digits, 1, std::string::npos);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace core
