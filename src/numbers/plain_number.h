// Stored values as plain CSV numbers, with exactly the digits the station file keeps.
#pragma once

#include <string>
#include <string_view>

namespace numbers {

// The 17-character form as a plain decimal without exponent and without trailing zeros:
// " 1.5000000000E+01" -> "15", " 7.0000000000E-02" -> "0.07", "-2.5000000000E+00" -> "-2.5",
// " 0.0000000000E+00" -> "0". The text must be a valid 17-character form.
std::string plainFromValue17(std::string_view form17);

// The value as the station file stores it (eleven significant digits), as a plain decimal;
// nothing for a missing value (an empty CSV cell).
std::string plainStoredValue(double value);

// The same appended to `out`, with `decimalMark` in place of the point.
void appendPlainStoredValue(std::string& out, double value, char decimalMark);

}  // namespace numbers
