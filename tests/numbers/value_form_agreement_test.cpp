// The quick 17-character form must give exactly the text of the exact decimal expansion
// rounded half away from zero, over a large random sample and over the exact ties.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/exact_decimal.h"
#include "numbers/value_form.h"

namespace {

// The form from the exact expansion alone: eleven digits rounded half away from zero.
std::string exactForm(double value) {
  if (!std::isfinite(value)) return std::string(numbers::kValueFormWidth, '*');
  numbers::ExactDecimal number = numbers::exactDecimal(value);
  numbers::roundHalfAway(number, 11);
  if (!number.digits.empty() && number.exponent > 99) return std::string(numbers::kValueFormWidth, '*');
  if (number.digits.empty() || number.exponent < -99) return " 0.0000000000E+00";
  number.digits.resize(11, '0');
  char text[32];
  std::snprintf(text, sizeof text, "%c%c.%sE%c%02d", number.negative ? '-' : ' ', number.digits[0],
                number.digits.substr(1).c_str(), number.exponent < 0 ? '-' : '+', std::abs(number.exponent));
  return text;
}

void expectExactForm(double value) {
  ASSERT_EQ(numbers::formatValue17(value), exactForm(value)) << std::hexfloat << value;
  ASSERT_EQ(numbers::isStorable(value), exactForm(value)[1] != '*') << std::hexfloat << value;
}

// Exactly representable values whose expansion has twelve significant digits, the last a 5.
// In [10^j, 10^(j+1)) for j from -5 to 10 they are odd multiples of 2^-s with s = 11 - j (such
// a multiple has exactly s digits behind the point, the last a 5); from 1E11 to 1E16 they are
// whole numbers ending in a 5 and zeros.
std::vector<double> exactTies(std::mt19937_64& random) {
  std::vector<double> ties;
  for (int j = -5; j <= 10; ++j) {  // values in [10^j, 10^(j+1))
    const int s = 11 - j;
    const double low = std::ldexp(std::pow(10.0, j), s);
    const double high = std::ldexp(std::pow(10.0, j + 1), s);
    const auto first = static_cast<std::uint64_t>(std::ceil(low));
    const auto last = static_cast<std::uint64_t>(std::ceil(high)) - 1;
    if (last < first) continue;
    std::uniform_int_distribution<std::uint64_t> pick(first, last);
    for (int i = 0; i < 3000; ++i) {
      const std::uint64_t k = pick(random) | 1;  // odd: exactly s fractional digits
      const double tie = std::ldexp(static_cast<double>(k), -s);
      if (tie >= std::pow(10.0, j + 1)) continue;
      ties.push_back(tie);
    }
  }
  std::uniform_int_distribution<std::int64_t> digits(10000000000, 99999999999);
  for (int j = 11; j <= 15; ++j)
    for (int i = 0; i < 2000; ++i)
      ties.push_back(static_cast<double>((10 * digits(random) + 5) * static_cast<std::int64_t>(std::pow(10, j - 11))));
  return ties;
}

TEST(ValueFormAgreement, ExactTiesAndTheirNeighboursRoundAsTheExactExpansion) {
  std::mt19937_64 random(1995);
  const std::vector<double> ties = exactTies(random);
  ASSERT_GT(ties.size(), 40000u);
  for (double tie : ties) {
    const numbers::ExactDecimal expansion = numbers::exactDecimal(tie);
    ASSERT_EQ(expansion.digits.size(), 12u) << std::hexfloat << tie;  // truly a tie
    ASSERT_EQ(expansion.digits.back(), '5');
    for (double value : {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, INFINITY),
                         -std::nextafter(tie, INFINITY)})
      expectExactForm(value);
  }
  // Half away from zero, not to even.
  EXPECT_EQ(numbers::formatValue17(1234567890.25), " 1.2345678903E+09");
  EXPECT_EQ(numbers::formatValue17(-12345678902.5), "-1.2345678903E+10");
}

TEST(ValueFormAgreement, RandomValuesOfEveryMagnitudeAsTheExactExpansion) {
  std::mt19937_64 random(2000);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-16, 16);
  for (int i = 0; i < 150000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    expectExactForm(i % 2 ? value : -value);
  }
  // Any bit pattern: huge, tiny, subnormal, infinite and NaN values included.
  for (int i = 0; i < 50000; ++i) expectExactForm(std::bit_cast<double>(random()));
}

TEST(ValueFormAgreement, ReadingsWithFewDecimalsAsTheExactExpansion) {
  // What the station's typed readings and their derived values look like.
  for (int k = -30000; k <= 30000; ++k) {
    expectExactForm(k / 10.0);
    expectExactForm(k / 100.0);
    expectExactForm(k * 1.15);
  }
  for (double value : {0.0, -0.0, 1e-12, 9.99999999995e-13, 1e11, 99999999999.5, 9.999999999949999,
                       9.99999999995, std::numeric_limits<double>::denorm_min(), 9.99999999995e99, 1e99})
    expectExactForm(value);
}

}  // namespace
