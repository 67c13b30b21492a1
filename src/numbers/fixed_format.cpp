// Fixed-point formatting for the screens, on the exact decimal expansion of the value.
#include "numbers/fixed_format.h"

#include <cmath>

#include "numbers/exact_decimal.h"

namespace numbers {

namespace {

// The digit standing for 10^power.
char digitAt(const ExactDecimal& number, int power) {
  // For 12.5 the exponent is 1, so power -1 gives index 2, the "5"; powers beyond the stored
  // digits on either side read as zero.
  int index = number.exponent - power;
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[index];
}

}  // namespace

std::string formatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (decimals < 0) decimals = 0;

  ExactDecimal number = exactDecimal(value);
  // Read before the rounding, which can remove every digit, so that -0.001 keeps its sign.
  bool negative = number.negative && !number.digits.empty();  // -0.0 is shown as 0
  // Keeps the digits down to 10^-decimals: 0.125 with 2 decimals has exponent -1, so 2 digits stay
  // and become "13".
  roundHalfAway(number, number.exponent + 1 + decimals);

  std::string text;
  if (negative) text += '-';
  // Needs the exponent after rounding, which a carry may have raised (9.99 with 1 decimal becomes
  // 10.0); values below 1 start at the units.
  int highest = number.digits.empty() ? 0 : (number.exponent > 0 ? number.exponent : 0);
  text.reserve(text.size() + highest + decimals + 2);
  for (int power = highest; power >= 0; --power) text += digitAt(number, power);
  if (decimals > 0) {
    text += '.';
    for (int power = -1; power >= -decimals; --power) text += digitAt(number, power);
  }
  return text;
}

std::string formatRight(double value, int width, int decimals) {
  std::string text = formatFixed(value, decimals);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string formatWhole(double value) { return formatFixed(value, 0); }

}  // namespace numbers
