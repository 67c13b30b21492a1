// The syntax of a number typed into a field: sign, digits, one decimal mark.
#pragma once

#include <optional>
#include <string_view>

namespace numbers {

// Largest magnitude the program's reals hold (about 1.7E+38); a typed number above it is refused.
inline constexpr double kLargestTypedNumber = 1.7014118346046923e38;

// An optional "+" or "-", then digits and at most one ".", nothing else; digits
// may be missing on either side of the point, so "." and "-." are 0. Returns
// nothing for a malformed text: empty, a lone sign, a misplaced sign, a second
// point, any other character, or a magnitude above kLargestTypedNumber.
std::optional<double> parseTypedNumber(std::string_view text);

// The same syntax for a screen field, where a "," is the decimal mark as much as a "."
// (operators type "6,2" for 6.2). Still at most one mark of either kind: "1,2.3" and
// "1,2,3" are malformed.
std::optional<double> parseFieldNumber(std::string_view text);

}  // namespace numbers
