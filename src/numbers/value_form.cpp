// Writing reals in the fixed 17-character form, rounded to eleven significant digits: a quick
// path by one multiplication, and the exact decimal expansion wherever that one could be wrong.
#include "numbers/value_form.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "numbers/exact_decimal.h"
#include "numbers/powers_of_ten.h"

namespace numbers {

namespace {

constexpr int kSignificantDigits = 11;
constexpr int kLargestExponent = 99;
constexpr int kSmallestExponent = -99;
constexpr std::int64_t kLowestDigits = 10000000000;  // 1E10: eleven digits
constexpr const char* kZeroForm = " 0.0000000000E+00";

// The value rounded to eleven significant digits: digits from 1E10 up to below 1E11 and the
// decimal exponent of the first; digits 0 for zero.
struct ElevenDigits {
  bool negative = false;
  std::int64_t digits = 0;
  int exponent = 0;
};

// From the exact decimal expansion of the binary value: always right, but slow.
ElevenDigits exactElevenDigits(double value) {
  numbers::ExactDecimal number = numbers::exactDecimal(value);
  numbers::roundHalfAway(number, kSignificantDigits);
  ElevenDigits rounded;
  rounded.negative = number.negative;
  if (number.digits.empty()) return rounded;
  number.digits.resize(kSignificantDigits, '0');
  for (char digit : number.digits) rounded.digits = rounded.digits * 10 + (digit - '0');
  rounded.exponent = number.exponent;
  return rounded;
}

// Magnitudes from 1E-12 up to below 1E11 are brought to [1E10, 1E11) by one multiplication
// with an exact power of ten, so the product is the exact value rounded once. Rounding keeps
// order and every half (a whole number plus 0.5) below 2^52 is a double, so the product lies
// on the same side of each half as the exact value, or on the half itself: only then, exact
// ties among them, is the rounding open, and the exact expansion decides.
std::optional<ElevenDigits> quickElevenDigits(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-12 && magnitude < 1e11)) return std::nullopt;
  // The binary exponent b of a normal double, magnitude in [2^b, 2^(b+1)), and from it
  // floor(b * log10(2)) by a fixed-point product: the decimal exponent, or one below it.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int exponent = (binaryExponent * 78913) >> 18;
  auto scaledFor = [magnitude](int firstDigitExponent) {
    const int scale = kSignificantDigits - 1 - firstDigitExponent;
    return scale >= 0 && scale <= numbers::kLargestExactPowerOfTen ? magnitude * numbers::kExactPowersOfTen[scale] : -1.0;
  };
  double scaled = scaledFor(exponent);
  if (scaled >= 1e11) scaled = scaledFor(++exponent);
  if (!(scaled >= 1e10 && scaled < 1e11)) return std::nullopt;
  const auto whole = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);  // exact
  if (fraction == 0.5) return std::nullopt;
  ElevenDigits rounded;
  rounded.negative = value < 0;
  rounded.digits = whole + (fraction > 0.5 ? 1 : 0);
  rounded.exponent = exponent;
  if (rounded.digits == 10 * kLowestDigits) {  // carry out of the first digit
    rounded.digits = kLowestDigits;
    ++rounded.exponent;
  }
  return rounded;
}

// "00" to "99", so that a division by 100 gives two digits at once.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight decimal digits of a number below 100000000, leading zeros included.
void writeEightDigits(std::uint32_t number, char* text) {
#if defined(__SSE2__)
  // Both halves of four digits at once: each times 4, then divided by 1000, 100, 10 and 1 by
  // multiplications that are exact below 10000 (high halves of 16-bit products), and every
  // digit is its quotient less ten times the one before it.
  const std::uint32_t high = number / 10000;
  const std::uint32_t low = number - high * 10000;
  const __m128i halves = _mm_slli_epi64(
      _mm_unpacklo_epi16(_mm_cvtsi32_si128(static_cast<int>(high)), _mm_cvtsi32_si128(static_cast<int>(low))), 2);
  const __m128i spread = _mm_unpacklo_epi32(_mm_unpacklo_epi16(halves, halves), _mm_unpacklo_epi16(halves, halves));
  const __m128i quotients =
      _mm_mulhi_epu16(_mm_mulhi_epu16(spread, _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768)),
                      _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768));
  const __m128i digits = _mm_sub_epi16(quotients, _mm_slli_epi64(_mm_mullo_epi16(quotients, _mm_set1_epi16(10)), 16));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(text),
                   _mm_add_epi8(_mm_packus_epi16(digits, digits), _mm_set1_epi8('0')));
#else
  for (std::size_t pair = 4; pair-- > 0; number /= 100) {
    text[2 * pair] = kDigitPairs[std::size_t{2} * (number % 100)];
    text[2 * pair + 1] = kDigitPairs[std::size_t{2} * (number % 100) + 1];
  }
#endif
}

ElevenDigits elevenDigits(double value) {
  if (value == 0) return {};
  if (std::optional<ElevenDigits> quick = quickElevenDigits(value)) return *quick;
  return exactElevenDigits(value);
}

bool fitsTheForm(const ElevenDigits& rounded) {
  return rounded.digits == 0 || rounded.exponent <= kLargestExponent;
}

}  // namespace

bool isStorable(double value) {
  if (!std::isfinite(value)) return false;
  // Far enough below 1E+100 that no rounding reaches it: no need for the exact digits.
  if (std::fabs(value) < 9.9e99) return true;
  return fitsTheForm(elevenDigits(value));
}

void writeValue17(double value, char* text) {
  const ElevenDigits rounded = std::isfinite(value) ? elevenDigits(value) : ElevenDigits{};
  if (!std::isfinite(value) || !fitsTheForm(rounded)) {
    std::fill(text, text + kValueFormWidth, '*');
    return;
  }
  if (rounded.digits == 0 || rounded.exponent < kSmallestExponent) {
    std::copy(kZeroForm, kZeroForm + kValueFormWidth, text);
    return;
  }
  text[0] = rounded.negative ? '-' : ' ';
  text[1] = static_cast<char>('0' + rounded.digits / kLowestDigits);
  text[2] = '.';
  // The ten digits behind the point: two, then eight in 32-bit arithmetic.
  const auto behindPoint = static_cast<std::uint64_t>(rounded.digits % kLowestDigits);
  const auto firstTwo = static_cast<std::uint32_t>(behindPoint / 100000000);
  text[3] = kDigitPairs[std::size_t{2} * firstTwo];
  text[4] = kDigitPairs[std::size_t{2} * firstTwo + 1];
  writeEightDigits(static_cast<std::uint32_t>(behindPoint % 100000000), text + 5);
  text[13] = 'E';
  text[14] = rounded.exponent < 0 ? '-' : '+';
  const int magnitude = rounded.exponent < 0 ? -rounded.exponent : rounded.exponent;
  text[15] = static_cast<char>('0' + magnitude / 10);
  text[16] = static_cast<char>('0' + magnitude % 10);
}

std::string formatValue17(double value) {
  std::string text(kValueFormWidth, ' ');
  writeValue17(value, text.data());
  return text;
}

}  // namespace numbers
