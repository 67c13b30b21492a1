// Reading the 17-character form back by position, with vector instructions where the
// processor has them: the form every program-written value has, so the readers' common case.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "numbers/powers_of_ten.h"

namespace numbers {

namespace stored_form_detail {

// The eleven digits times ten to (exponent - 10). The digits form an exact integer and one
// division or multiplication by an exact power of ten rounds correctly, so the value equals
// the full conversion; false when the power would not be exact (exponent outside -12 to 32).
inline bool scaledValue(std::int64_t digits, int exponent, bool negative, double& value) {
  const int scale = exponent - 10;  // ten digits behind the point
  if (scale < -kLargestExactPowerOfTen || scale > kLargestExactPowerOfTen) return false;
  double number = static_cast<double>(digits);
  number = scale < 0 ? number / kExactPowersOfTen[-scale] : number * kExactPowersOfTen[scale];
  value = negative ? -number : number;
  return true;
}

inline unsigned digitAt(const char* p) { return static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0'; }

// The places of the eleven digits of "d.ddddddddddE+dd".
inline constexpr int kDigitPlaces[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Byte by byte, for processors without the vector instructions.
inline bool hasStoredLayoutPortable(const char* p) {
  if (p[1] != '.' || p[12] != 'E' || (p[13] != '+' && p[13] != '-')) return false;
  for (int place : kDigitPlaces)
    if (digitAt(p + place) >= 10) return false;
  return digitAt(p + 14) < 10 && digitAt(p + 15) < 10;
}

inline bool readStoredBodyPortable(const char* p, bool negative, double& value) {
  if (!hasStoredLayoutPortable(p)) return false;
  std::int64_t digits = 0;
  for (int place : kDigitPlaces) digits = digits * 10 + digitAt(p + place);
  const int exponent = static_cast<int>(digitAt(p + 14) * 10 + digitAt(p + 15));
  return scaledValue(digits, p[13] == '-' ? -exponent : exponent, negative, value);
}

#if defined(__SSE2__)
// All sixteen characters checked against their ranges at once.
inline bool hasStoredLayoutVector(__m128i text) {
  const __m128i lowest = _mm_setr_epi8('0', '.', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', 'E', '+', '0', '0');
  const __m128i highest = _mm_setr_epi8('9', '.', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', 'E', '-', '9', '9');
  const __m128i clamped = _mm_min_epu8(_mm_max_epu8(text, lowest), highest);
  // The range of the exponent sign holds ',' between '+' and '-'. (The zeros elsewhere
  // match only bytes that are out of their range anyway.)
  const __m128i comma = _mm_cmpeq_epi8(text, _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ',', 0, 0));
  return _mm_movemask_epi8(_mm_andnot_si128(comma, _mm_cmpeq_epi8(clamped, text))) == 0xFFFF;
}

// The digits of a body already checked for its layout, gathered in a few vector steps.
inline bool decodeStoredBodyVector(const char* p, __m128i text, bool negative, double& value) {
  // Digits to 16-bit lanes, then pairs joined twice: d0d1d2, d3..d6, d7..d10 and the exponent.
  const __m128i digits = _mm_sub_epi8(text, _mm_set1_epi8('0'));
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi8(digits, zero), _mm_setr_epi16(1, 0, 10, 1, 10, 1, 10, 1));
  const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi8(digits, zero), _mm_setr_epi16(10, 1, 10, 1, 0, 0, 10, 1));
  const __m128i groups = _mm_madd_epi16(_mm_packs_epi32(low, high), _mm_setr_epi16(100, 1, 100, 1, 100, 1, 0, 1));
  const auto leading = static_cast<std::uint64_t>(_mm_cvtsi128_si64(groups));
  const auto trailing = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(groups, groups)));
  const std::int64_t number = static_cast<std::int64_t>(leading & 0xFFFFFFFF) * 100000000 +
                              static_cast<std::int64_t>(leading >> 32) * 10000 +
                              static_cast<std::int64_t>(trailing & 0xFFFFFFFF);
  const int exponent = static_cast<int>(trailing >> 32);
  return scaledValue(number, p[13] == '-' ? -exponent : exponent, negative, value);
}

inline bool readStoredBodyVector(const char* p, bool negative, double& value) {
  const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return hasStoredLayoutVector(text) && decodeStoredBodyVector(p, text, negative, value);
}
#endif

}  // namespace stored_form_detail

// True when the sixteen characters at p are "d.ddddddddddE+dd" (the form without its sign
// position); any such text is a number the full conversion takes.
inline bool hasStoredLayout(const char* p) {
#if defined(__SSE2__)
  return stored_form_detail::hasStoredLayoutVector(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
#else
  return stored_form_detail::hasStoredLayoutPortable(p);
#endif
}

// The sixteen characters "d.ddddddddddE+dd" at p, negated when `negative`, as the full
// conversion gives them. False (value untouched) for any other text, and for exponents
// outside -12 to +32: the full conversion takes those.
inline bool readStoredBody(const char* p, bool negative, double& value) {
#if defined(__SSE2__)
  return stored_form_detail::readStoredBodyVector(p, negative, value);
#else
  return stored_form_detail::readStoredBodyPortable(p, negative, value);
#endif
}

}  // namespace numbers
