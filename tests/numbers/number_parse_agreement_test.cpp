// The quick conversion of short numbers must agree bit for bit with the full one.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "records/number_reader.h"
#include "numbers/value_form.h"

namespace {

// The sign is taken off by hand because std::from_chars accepts no leading plus. Negating
// afterwards keeps the sign of "-0". The text must not be empty, as front() is called on it, and a
// failed conversion would leave 0.
double fullConversion(const std::string& text) {
  std::string_view digits = text;
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// Compares bytes because == treats 0.0 and -0.0 as equal and would hide a lost sign.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(NumberParseAgreement, StoredFormsReadBackAsTheFullConversionGivesThem) {
  // The fixed seed gives the same sample on each run with a given library, so a failure can be
  // repeated.
  std::mt19937_64 random(1995);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    std::string text = numbers::formatValue17(value);
    // Positive values are written with a space in the sign's place, which std::from_chars would
    // not skip.
    text.erase(0, text.find_first_not_of(' '));
    std::optional<double> read = numbers::parseFileNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_TRUE(sameBits(*read, fullConversion(text))) << text;
  }
}

TEST(NumberParseAgreement, HandWrittenNumbers) {
  // Edge cases for a shortcut: 9007199254740993 is 2^53 + 1, which no double holds; 1e22 is the
  // largest power of ten a double holds exactly, and 1e23 is the first that must be rounded.
  for (const char* text : {"0", "-0", "+7", "335", "0.1", "0.3", "1.7976931348623157E308",
                           "9007199254740993", "123456789012345", "1234567890123456",
                           "4.35e-22", "4.35E-23", "1e22", "1e23", "0.000000000000000000001234",
                           "-2.0500000000E+01", "5.0000000000E-324", "1.0000000000E+022"}) {
    std::optional<double> read = numbers::parseFileNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_TRUE(sameBits(*read, fullConversion(text))) << text;
  }
}

}  // namespace
