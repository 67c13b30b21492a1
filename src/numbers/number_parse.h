// The number syntax of station files and Config.agm, and its conversion.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace numbers {

// Longest text taken as one number.
inline constexpr std::size_t kMaxNumberLength = 64;

// A number as files hold it: optional sign, digits, optionally "." and digits, optionally
// "E" or "e", an optional sign and digits ("-2.05E+01", "+7", "335"). Anything else is no
// number, nor is a value beyond the range of double ("1E999"); a value too small for a
// double ("1E-999") reads as zero.
std::optional<double> parseFileNumber(std::string_view token);

}  // namespace numbers
