// The 17-character value form of station files and Config.agm.
#include "numbers/value_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "records/number_reader.h"

namespace {

struct FormCase {
  double value;
  const char* text;
};

TEST(ValueForm, SignsDigitsAndExponents) {
  const FormCase cases[] = {
      {15, " 1.5000000000E+01"},
      {-2.5, "-2.5000000000E+00"},
      {0.07, " 7.0000000000E-02"},
      {10, " 1.0000000000E+01"},
      {0.23, " 2.3000000000E-01"},
      {-20.5, "-2.0500000000E+01"},
      {335, " 3.3500000000E+02"},
      {-51.4, "-5.1400000000E+01"},
      {1995, " 1.9950000000E+03"},
      {1.7e38, " 1.7000000000E+38"},
      {-2.9e-39, "-2.9000000000E-39"},
  };
  for (const FormCase& c : cases) EXPECT_EQ(numbers::formatValue17(c.value), c.text) << c.value;
}

TEST(ValueForm, ZeroInEveryForm) {
  EXPECT_EQ(numbers::formatValue17(0.0), " 0.0000000000E+00");
  EXPECT_EQ(numbers::formatValue17(-0.0), " 0.0000000000E+00");
}

TEST(ValueForm, RoundsToElevenSignificantDigits) {
  const FormCase cases[] = {
      {1.0 / 3, " 3.3333333333E-01"},
      {2.0 / 3, " 6.6666666667E-01"},
      {123.456789012345, " 1.2345678901E+02"},
      {-123.456789016, "-1.2345678902E+02"},
      {9.99999999995, " 1.0000000000E+01"},   // carry out of the first digit
      {-9.99999999995, "-1.0000000000E+01"},
      {99999999999.7, " 1.0000000000E+11"},
      {9.99999999994, " 9.9999999999E+00"},
  };
  for (const FormCase& c : cases) EXPECT_EQ(numbers::formatValue17(c.value), c.text) << c.value;
}

TEST(ValueForm, ExactBinaryTiesRoundAwayFromZero) {
  // Each value is exactly representable with a 5 as its twelfth digit; rounding half to
  // even would give the other last digit.
  const FormCase cases[] = {
      {1234567890.25, " 1.2345678903E+09"},
      {-1234567890.25, "-1.2345678903E+09"},
      {12345678902.5, " 1.2345678903E+10"},
      {1.52587890625e-05, " 1.5258789063E-05"},  // 2^-16
  };
  for (const FormCase& c : cases) EXPECT_EQ(numbers::formatValue17(c.value), c.text) << c.value;
}

TEST(ValueForm, TheStoredBinaryValueDecidesNearTies) {
  // 1.00000000005 is stored a little above its tie, 9.99999999995E+99 a little below.
  EXPECT_EQ(numbers::formatValue17(1.00000000005), " 1.0000000001E+00");
  EXPECT_EQ(numbers::formatValue17(9.99999999995e99), " 9.9999999999E+99");  // stored below
}

TEST(ValueForm, TinyValuesAreWrittenAsZero) {
  EXPECT_EQ(numbers::formatValue17(1e-99), " 1.0000000000E-99");
  EXPECT_EQ(numbers::formatValue17(9.99999999995e-100), " 1.0000000000E-99");  // rounds up into range
  EXPECT_EQ(numbers::formatValue17(8.5e-100), " 0.0000000000E+00");
  EXPECT_EQ(numbers::formatValue17(-1e-200), " 0.0000000000E+00");
  EXPECT_EQ(numbers::formatValue17(std::numeric_limits<double>::denorm_min()), " 0.0000000000E+00");
  EXPECT_TRUE(numbers::isStorable(1e-300));
}

TEST(ValueForm, HugeAndNonFiniteValuesAreNotStorable) {
  EXPECT_TRUE(numbers::isStorable(9.9999999999e99));
  EXPECT_EQ(numbers::formatValue17(9.9999999999e99), " 9.9999999999E+99");
  const double refused[] = {9.99999999996e99, 1e100, -1e100, 1e308,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::nan("")};
  for (double value : refused) {
    EXPECT_FALSE(numbers::isStorable(value)) << value;
    EXPECT_EQ(numbers::formatValue17(value), "*****************") << value;
  }
}

TEST(ValueForm, WrittenValuesReadBackToTheSameForm) {
  // Reading a written value gives the rounded value, which writes the same text again.
  const double values[] = {1.0 / 7, -1e-99, 123456.7890123456, 6.02214076e23, -9.87654321098765e-7,
                           1234567890.25, 9.99999999995, 0.1, 36525.5, -1.7e38};
  for (double value : values) {
    std::string text = numbers::formatValue17(value);
    ASSERT_EQ(text.size(), numbers::kValueFormWidth) << value;
    std::optional<double> back = numbers::parseFileNumber(text.substr(text[0] == ' ' ? 1 : 0));
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(numbers::formatValue17(*back), text);
    EXPECT_NEAR(*back, value, std::fabs(value) * 5e-11) << text;  // half a unit of the eleventh digit
  }
}

}  // namespace

namespace {

// Whole numbers from 1E10 to below 2E10 are doubles without rounding, so their form is their
// decimal digits: every four-digit group in every place of the ten behind the point.
TEST(ValueForm, EveryDigitGroupInEveryPlace) {
  for (std::int64_t group = 0; group < 10000; ++group) {
    for (std::int64_t place : {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL}) {
      const std::int64_t whole = 10000000000LL + group * place + (9999 - group) % 7;
      const std::string digits = std::to_string(whole);
      const std::string expected = " " + digits.substr(0, 1) + "." + digits.substr(1) + "E+10";
      ASSERT_EQ(numbers::formatValue17(static_cast<double>(whole)), expected) << whole;
    }
  }
}

}  // namespace
