// The rounding of date fields: a whole value is taken as it is, any other rounded half away
// from zero, exactly as the full rounding gives it; nothing outside 16 bits or for no number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "records/date.h"

namespace {

// The rounding of every value, whole or not.
std::optional<std::int16_t> fullyRounded(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::round(value);
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

TEST(DateFields, RoundedAsTheFullRoundingGivesIt) {
  const double inf = std::numeric_limits<double>::infinity();
  const double plain[] = {0.0,   -0.0,   1,       31,  1995, -1,       -32768,    32767,    32768,   -32769,
                          0.5,   -0.5,   1.5,     2.5, 30.5, -32768.5, -32768.49, 32767.49, 32767.5, 30.49999999999,
                          1e300, -1e300, 4.9e-324};
  const double beyond[] = {std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), inf, -inf,
                           std::numeric_limits<double>::quiet_NaN()};
  for (double value : plain) EXPECT_EQ(records::roundDateField(value), fullyRounded(value)) << value;
  for (double value : beyond) EXPECT_EQ(records::roundDateField(value), fullyRounded(value)) << value;
  for (int whole = -32800; whole <= 32800; ++whole)
    ASSERT_EQ(records::roundDateField(whole), fullyRounded(whole)) << whole;
}

}  // namespace
