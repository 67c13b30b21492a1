// Reading the 17-character form back by position, with vector instructions where the
// processor has them: the form every program-written value has, so the readers' common case.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/powers_of_ten.h"

namespace core {

namespace stored_form_detail {

// The eleven digits times ten to (exponent - 10). The digits form an exact integer and one
// division or multiplication by an exact power of ten rounds correctly, so the value equals
// the full conversion; false when the power would not be exact (exponent outside -12 to 32).
inline bool scaledValue(std::int64_t digits, int exponent, bool negative, double& value) {
  const int scale = exponent - 10;  // ten digits behind the point
  if (scale < -core::kLargestExactPowerOfTen || scale > core::kLargestExactPowerOfTen) return false;
  double number = static_cast<double>(digits);
  number = scale < 0 ? number / core::kExactPowersOfTen[-scale] : number * core::kExactPowersOfTen[scale];
  value = negative ? -number : number;
  return true;
}

inline unsigned digitAt(const char* p) { return static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0'; }

// Byte by byte, eight digits at a time in one 64-bit word on little-endian machines.
inline bool readStoredBodyPortable(const char* p, bool negative, double& value) {
  if (p[1] != '.' || p[12] != 'E' || (p[13] != '+' && p[13] != '-')) return false;
  std::uint64_t middle = 0;  // the digits at p[2] to p[9]
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p + 2, sizeof bytes);
    // Every byte 0x30-0x39: its high half is 3, and adding 6 does not carry out of its low half.
    if (((bytes & 0xF0F0F0F0F0F0F0F0) | (((bytes + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) !=
        0x3333333333333333)
      return false;
    bytes -= 0x3030303030303030;
    bytes = bytes * 10 + (bytes >> 8);  // pairs of digits
    middle = (((bytes & 0x000000FF000000FF) * 0x000F424000000064) +
              (((bytes >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
             32;
  } else {
    for (int k = 2; k < 10; ++k) {
      if (digitAt(p + k) >= 10) return false;
      middle = middle * 10 + digitAt(p + k);
    }
  }
  const unsigned first = digitAt(p), tens = digitAt(p + 10), units = digitAt(p + 11);
  const unsigned exponentTens = digitAt(p + 14), exponentUnits = digitAt(p + 15);
  if (first >= 10 || tens >= 10 || units >= 10 || exponentTens >= 10 || exponentUnits >= 10) return false;
  const std::int64_t digits = static_cast<std::int64_t>(first) * 10000000000 +
                              static_cast<std::int64_t>(middle) * 100 + tens * 10 + units;
  const int exponent = static_cast<int>(exponentTens * 10 + exponentUnits);
  return scaledValue(digits, p[13] == '-' ? -exponent : exponent, negative, value);
}

#if defined(__SSE2__)
// All sixteen characters checked against their ranges at once, and the digits gathered in
// a few vector steps.
inline bool readStoredBodyVector(const char* p, bool negative, double& value) {
  const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i lowest = _mm_setr_epi8('0', '.', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', 'E', '+', '0', '0');
  const __m128i highest = _mm_setr_epi8('9', '.', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', 'E', '-', '9', '9');
  const __m128i clamped = _mm_min_epu8(_mm_max_epu8(text, lowest), highest);
  // The range of the exponent sign holds ',' between '+' and '-'.
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(clamped, text)) != 0xFFFF || p[13] == ',') return false;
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
#endif

}  // namespace stored_form_detail

// The sixteen characters "d.ddddddddddE+dd" at p (the form without its sign position),
// negated when `negative`, as the full conversion gives them. False (value untouched) for
// any other text, and for exponents outside -12 to +32: the full conversion takes those.
inline bool readStoredBody(const char* p, bool negative, double& value) {
#if defined(__SSE2__)
  return stored_form_detail::readStoredBodyVector(p, negative, value);
#else
  return stored_form_detail::readStoredBodyPortable(p, negative, value);
#endif
}

}  // namespace core
