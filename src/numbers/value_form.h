// The 17-character number form of station files and Config.agm: " 1.2345678901E+01".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numbers {

inline constexpr std::size_t kValueFormWidth = 17;

// A value that was not observed, in its 17-character field: fifteen spaces, then "NA". No
// number syntax takes it, so a reader that knows no missing value stops on it.
inline constexpr std::string_view kMissingToken = "NA";
inline constexpr std::string_view kMissingValueForm = "               NA";
static_assert(kMissingValueForm.size() == kValueFormWidth);

// True when the value can be written in the 17-character form and read back: finite, and
// below 1E+100 in magnitude once rounded to eleven significant digits. (The station's own
// values stay far inside this range.)
bool isStorable(double value);

// The 17-character form: sign position (space or "-"), first significant digit, ".", ten
// more digits, "E", exponent sign, two exponent digits. Eleven significant digits, rounded
// half away from zero on the exact binary value (1234567890.25 gives " 1.2345678903E+09").
// Values that round below 1E-99 in magnitude, -0.0 among them, are written as zero
// (" 0.0000000000E+00"). A value that is not storable gives seventeen "*", which no
// writer puts into a file: the writers test isStorable first.
std::string formatValue17(double value);
// The same seventeen characters written at `text`, for writers that build whole lines.
void writeValue17(double value, char* text);

}  // namespace numbers
