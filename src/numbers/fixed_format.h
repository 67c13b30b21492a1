// Numbers on screen: fixed-point text with halves rounded away from zero on the exact value.
#pragma once

#include <string>

namespace numbers {

// The value with `decimals` digits after the point (no point when decimals is 0; a negative
// count counts as 0), no leading spaces, "-" for a negative value even when it rounds to
// zero (-0.001 with 2 decimals is "-0.00"); -0.0 itself is "0.00". Halves round away from
// zero, judged on the exact binary value: 0.125 gives "0.13", but 1.005 (stored a little
// below 1.005) gives "1.00". Any magnitude works (1e300 is written in full). Not-a-number
// and infinities, which no screen should show, come out as "NaN", "Inf" and "-Inf".
// The result is plain ASCII.
std::string formatFixed(double value, int decimals);

// formatFixed right-aligned in a field of `width` characters; a longer text is written whole.
std::string formatRight(double value, int width, int decimals);

// A date field as a whole number without leading spaces: formatFixed(value, 0).
std::string formatWhole(double value);

}  // namespace numbers
