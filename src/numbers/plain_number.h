// Stored values as plain CSV numbers, with exactly the digits the station file keeps.
#pragma once

#include <string>
#include <string_view>

namespace numbers {

// The 17-character form as a plain decimal without exponent and without trailing zeros:
// " 1.5000000000E+01" -> "15", " 7.0000000000E-02" -> "0.07", "-2.5000000000E+00" -> "-2.5",
// " 0.0000000000E+00" -> "0". The text must be a valid 17-character form.
std::string plainFromValue17(std::string_view form17);
// The same appended to `out`, with `decimalMark` in place of the point.
void appendPlainFromValue17(std::string& out, std::string_view form17, char decimalMark);
// True when the 17 characters at `form17` are the form as the program writes a value that is
// not zero (a first digit from 1 to 9), so that the plain text of their characters is the
// plain text of their value. A layout checked already is assumed.
inline bool isCanonicalValue17(const char* form17) { return form17[1] >= '1' && form17[1] <= '9'; }

// The value as the station file stores it (eleven significant digits), as a plain decimal;
// nothing for a missing value (an empty CSV cell).
std::string plainStoredValue(double value);

// The same appended to `out`, with `decimalMark` in place of the point.
void appendPlainStoredValue(std::string& out, double value, char decimalMark);

}  // namespace numbers
