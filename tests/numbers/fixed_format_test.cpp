// Fixed-point screen numbers: halves away from zero on the exact binary value.
#include "numbers/fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZeroOnTheExactValue) {
  const FixedCase cases[] = {
      {0.125, 2, "0.13"},     // exact binary tie; half to even would give 0.12
      {0.375, 2, "0.38"},     // exact tie
      {0.0625, 3, "0.063"},   // exact tie
      {2.5, 0, "3"},          // exact tie, no decimal point
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {-0.5, 0, "-1"},
      {99.5, 0, "100"},       // carry into a new digit
      {9.995, 2, "9.99"},     // stored below the tie
      {1.005, 2, "1.00"},     // stored below the tie
      {2.675, 2, "2.67"},     // stored below the tie
      {0.005, 2, "0.01"},     // stored above the tie
      {0.45, 1, "0.5"},       // stored above the tie
      {0.15, 1, "0.1"},       // stored below the tie
      {21.456, 2, "21.46"},
      {-20.5, 2, "-20.50"},
      {1994, 0, "1994"},
      {7, 3, "7.000"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(numbers::formatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, ZeroAndValuesThatRoundToZero) {
  const FixedCase cases[] = {
      {0.0, 2, "0.00"},    {-0.0, 2, "0.00"},   {0.0, 0, "0"},
      {-0.001, 2, "-0.00"}, {0.001, 2, "0.00"}, {-0.4, 0, "-0"},
      {1e-300, 2, "0.00"}, {0.004, 2, "0.00"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(numbers::formatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, HugeValuesAreWrittenInFull) {
  std::string text = numbers::formatFixed(1e300, 1);
  ASSERT_EQ(text.size(), 303u);
  EXPECT_EQ(text.substr(0, 20), "10000000000000000525");  // the exact binary value
  EXPECT_EQ(text.substr(301), ".0");
  EXPECT_EQ(numbers::formatFixed(123456789012345678.0, 0), "123456789012345680");
  std::string largest = numbers::formatFixed(-std::numeric_limits<double>::max(), 2);
  EXPECT_EQ(largest.size(), 1u + 309u + 3u);
  EXPECT_EQ(largest.substr(0, 5), "-1797");
}

TEST(FormatFixed, NonFiniteValuesAreNamed) {
  EXPECT_EQ(numbers::formatFixed(std::nan(""), 2), "NaN");
  EXPECT_EQ(numbers::formatFixed(std::numeric_limits<double>::infinity(), 2), "Inf");
  EXPECT_EQ(numbers::formatFixed(-std::numeric_limits<double>::infinity(), 2), "-Inf");
}

TEST(FormatFixed, NegativeDecimalsCountAsNone) {
  EXPECT_EQ(numbers::formatFixed(12.5, -3), "13");
}

TEST(FormatRight, PadsToTheWidthAndNeverCuts) {
  EXPECT_EQ(numbers::formatRight(3.14159, 7, 1), "    3.1");
  EXPECT_EQ(numbers::formatRight(-0.05, 7, 1), "   -0.1");
  EXPECT_EQ(numbers::formatRight(123456.78, 7, 1), "123456.8");
  EXPECT_EQ(numbers::formatRight(1234.5, 6, 1), "1234.5");
}

TEST(FormatWhole, DatesWithoutLeadingSpaces) {
  EXPECT_EQ(numbers::formatWhole(31), "31");
  EXPECT_EQ(numbers::formatWhole(1995), "1995");
  EXPECT_EQ(numbers::formatWhole(0), "0");
  EXPECT_EQ(numbers::formatWhole(12.5), "13");
}

}  // namespace
