// The exact decimal digits of a binary double, and rounding them half away from zero.
#pragma once

#include <string>

namespace numbers {

// A finite double written out exactly: value = (negative ? -1 : 1) * 0.d1d2d3... * 10^(exponent + 1),
// that is, the first digit stands for 10^exponent. Zero has no digits.
struct ExactDecimal {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros
  int exponent = 0;    // decimal exponent of the first digit
};

// The exact expansion of a finite value (every double has a finite decimal expansion).
ExactDecimal exactDecimal(double value);

// Keeps the first `kept` digits, rounding up when the dropped part is half a unit or more
// (half away from zero, on the exact value). A carry out of the first digit raises the
// exponent. With kept <= 0 the value becomes a single digit "1" one place further left,
// or zero (no digits). Trailing zeros are removed.
void roundHalfAway(ExactDecimal& number, int kept);

}  // namespace numbers
