// The syntax of typed numbers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "numbers/number_syntax.h"

using numbers::parseTypedNumber;

TEST(TypedNumber, WellFormedTexts) {
  // Digits may be missing on either side of the point, or on both: a lone "." counts as zero, with
  // or without a sign.
  const std::pair<std::string, double> cases[] = {
      {"5", 5},       {"5.", 5},       {"5.25", 5.25}, {".25", 0.25},   {"-0.5", -0.5},    {"+7", 7},
      {".", 0},       {"-.", 0},       {"+.", 0},      {"007", 7},      {"-22.75", -22.75}, {"1234567890", 1234567890},
      {"0", 0},       {"-0", 0},       {"1.1234567", 1.1234567},
      {"170141183460469230000000000000000000000", 1.7014118346046923e38},
  };
  for (const auto& [text, expected] : cases) {
    std::optional<double> got = parseTypedNumber(text);
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_DOUBLE_EQ(*got, expected) << text;
    // EXPECT_DOUBLE_EQ accepts -0.0 for 0, so the sign bit is checked separately: "-0" and "-."
    // must give plain zero.
    EXPECT_FALSE(std::signbit(*got) && *got == 0) << text << " gives a negative zero";
  }
}

TEST(TypedNumber, MalformedTexts) {
  // Exponents, spaces and commas are refused here. The last two texts are plain digits refused for
  // their size, although 300 nines would still fit a double; the limit lies above the 1.7E38
  // accepted in the test before.
  const std::string cases[] = {
      "",    "-",    "+",   "--1", "+-1", "1-2", "1+", "5.-", ".-5", "1.2.3", "..", "1..",
      "1e5", " 1",   "1 ",  "a",   "1,5", "\x1b", "180000000000000000000000000000000000000",
      std::string(300, '9'),
  };
  for (const std::string& text : cases) EXPECT_FALSE(parseTypedNumber(text).has_value()) << text;
}

TEST(TypedNumber, TinyFractionsAreZeroNotMalformed) {
  // The value is 1E-401, far below the smallest double, so a conversion that reports underflow as
  // an error must still end as zero here.
  std::string tiny = "0." + std::string(400, '0') + "1";
  ASSERT_TRUE(parseTypedNumber(tiny).has_value());
  EXPECT_EQ(*parseTypedNumber(tiny), 0);
}

TEST(FieldNumber, ACommaIsTheDecimalMarkAndStillOnlyOne) {
  // Comma and point are both accepted as the mark, and a mark without digits is zero as in typed
  // numbers.
  const std::pair<std::string, double> wellFormed[] = {
      {"6,2", 6.2}, {"-0,5", -0.5}, {",25", 0.25}, {"5,", 5}, {",", 0}, {"+,", 0}, {"12.5", 12.5}, {"7", 7},
  };
  for (const auto& [text, expected] : wellFormed) {
    std::optional<double> got = numbers::parseFieldNumber(text);
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_EQ(*got, expected) << text;  // the same double as the text with a point
    // The stricter parser must go on refusing the comma. The find() exempts "12.5" and "7", which
    // both parsers accept.
    EXPECT_FALSE(parseTypedNumber(text).has_value() && text.find(',') != std::string::npos) << text;
  }
  // One mark in all, whichever it is: "1,2.3" and "1.2,3" fail just as "1,2,3" does.
  const std::string malformed[] = {"1,2.3", "1.2,3", "1,2,3", ",,", "1,-2", "-", "", "1e5", "a,1"};
  for (const std::string& text : malformed) EXPECT_FALSE(numbers::parseFieldNumber(text).has_value()) << text;
}

// The quick conversion of short readings must agree bit for bit with the full one.
TEST(TypedNumber, ShortReadingsConvertAsTheFullConversion) {
  std::mt19937_64 random(1995);
  // Up to 18 digits goes past 2^53, about 9.007E15, so the sample holds digit strings a double can
  // store exactly and others that need rounding.
  std::uniform_int_distribution<int> length(1, 18);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 100000; ++i) {
    std::string digits;
    for (int k = length(random); k > 0; --k) digits += static_cast<char>('0' + digit(random));
    // Both ends are included, so "123" can become ".123" or "123."; every fifth text below stays
    // without a point.
    const std::size_t point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
    std::string text = digits;
    if (i % 5 != 0) text.insert(point, ".");
    double full = 0;
    std::from_chars(text.data(), text.data() + text.size(), full, std::chars_format::fixed);
    for (const std::string& typed : {text, "-" + text}) {
      std::optional<double> got = parseTypedNumber(typed);
      ASSERT_TRUE(got.has_value()) << typed;
      // A reading of zero loses its minus: "-0.00" is expected as +0.0, and the byte comparison
      // would catch a negative zero.
      const double expected = typed[0] == '-' && full != 0 ? -full : full;
      ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << typed;
    }
  }
}
