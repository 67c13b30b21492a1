// Station lines checked and read with 512-bit vector instructions: the whole line against
// its layout in six comparisons, then the values eight at a time.
#include "numbers/stored_line_layout.h"

#if defined(__x86_64__)

#include <immintrin.h>

// GCC 12's 512-bit intrinsics start some results from a deliberately undefined register,
// which its own flow analysis then reports as uninitialized wherever they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <array>
#include <bit>
#include <limits>

#include "numbers/powers_of_ten.h"

// Only these functions use the instructions; the reader chooses them at run time.
#define SOLANTA_AVX512 [[gnu::target("avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi,bmi,bmi2")]]
// The helpers are inlined into the reader, so that the line stays in registers.
#define SOLANTA_AVX512_INLINE \
  [[gnu::target("avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi,bmi,bmi2"), gnu::always_inline]] inline

namespace numbers::stored_line_detail {

namespace {

constexpr std::size_t kWidth = 64;
constexpr std::size_t kBlocks = kPaddedBytes<kWidth> / kWidth;
alignas(64) constexpr auto kFirst = firstAllowed<kWidth>();
alignas(64) constexpr auto kSecond = secondAllowed<kWidth>();
constexpr auto kDigits = digitPlaces<kWidth>();
constexpr auto kLine = linePlaces<kWidth>();
constexpr auto kBodies = bodyPlaces<kWidth>();
constexpr std::uint32_t kAllFields = (std::uint32_t{1} << kStoredLineValues) - 1;
// 1E16 to 1E22, and one more place that no quick value uses.
constexpr std::array<double, 8> kPowersFrom16 = {1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e22};
static_assert(kLargestExactPowerOfTen == 22);

// The fields that hold at least one set bit.
std::uint32_t fieldsWith(const std::uint64_t (&bits)[kBlocks]) {
  std::uint32_t fields = 0;
  for (std::size_t b = 0; b < kBlocks; ++b) {
    std::uint64_t rest = bits[b];
    while (rest != 0) {
      const std::size_t field = fieldOf(b * kWidth + static_cast<std::size_t>(std::countr_zero(rest)));
      fields |= std::uint32_t{1} << field;
      const std::size_t fieldEnd = (field + 1) * kFieldStride - b * kWidth;  // past this block's bits?
      rest = fieldEnd >= kWidth ? 0 : rest & ~((std::uint64_t{1} << fieldEnd) - 1);
    }
  }
  return fields;
}

// Four fields from field 4 * group on, one per 128-bit lane: the first digit, the sign
// position in place of the point (which the layout check has seen), the ten digits, "E", the
// exponent's sign and its two digits. They lie within 128 bytes of the group's first field,
// taken by one permutation of two loads that stop at CR LF; a lane past the last field holds
// what no field needs.
constexpr std::array<std::uint8_t, 64> kFieldPermutation = [] {
  std::array<std::uint8_t, 64> places{};
  for (std::size_t lane = 0; lane < 4; ++lane)
    for (std::size_t j = 0; j < 16; ++j)
      places[16 * lane + j] = static_cast<std::uint8_t>(kFieldStride * lane + (j == 0 ? 1 : j == 1 ? 0 : j + 1));
  return places;
}();

// The bytes of the line from `start` on, as a mask of up to 64.
constexpr std::uint64_t lineBytesFrom(std::size_t start) {
  if (start >= kStoredLineBytes) return 0;
  const std::size_t count = kStoredLineBytes - start;
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

SOLANTA_AVX512_INLINE __m512i fourFields(const char* line, std::size_t group) {
  const std::size_t start = group * 4 * kFieldStride;
  const __m512i first = _mm512_maskz_loadu_epi8(lineBytesFrom(start), line + start);
  const __m512i second = _mm512_maskz_loadu_epi8(lineBytesFrom(start + 64), line + start + 64);
  return _mm512_permutex2var_epi8(first, _mm512_loadu_si512(kFieldPermutation.data()), second);
}

// Of four fields: the lanes whose value (bit 1 of each lane) and whose exponent (bit 13) are
// negative, four bits each.
SOLANTA_AVX512_INLINE void negativeLanes(__m512i text, std::uint32_t& value, std::uint32_t& exponent) {
  const std::uint64_t minus = _mm512_cmpeq_epi8_mask(text, _mm512_set1_epi8('-'));
  value = static_cast<std::uint32_t>(_pext_u64(minus, 0x0002000200020002));
  exponent = static_cast<std::uint32_t>(_pext_u64(minus, 0x2000200020002000));
}

// The sixteen characters behind the sign position of four fields from field `first` on, one
// per 128-bit lane, for the lines that hold a missing value; a lane past the last field
// repeats it.
SOLANTA_AVX512_INLINE __m512i fourBodies(const char* line, std::size_t first) {
  auto body = [line](std::size_t field) {
    if (field >= kStoredLineValues) field = kStoredLineValues - 1;
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + field * kFieldStride + 1));
  };
  __m512i text = _mm512_castsi128_si512(body(first));
  text = _mm512_inserti32x4(text, body(first + 1), 1);
  text = _mm512_inserti32x4(text, body(first + 2), 2);
  return _mm512_inserti32x4(text, body(first + 3), 3);
}

// The lanes of four bodies that hold a missing value, as four bits.
SOLANTA_AVX512_INLINE std::uint32_t missingLanes(__m512i text) {
  const __m512i missing = _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kMissingBody)));
  const __m512i difference = _mm512_xor_si512(text, missing);
  const auto equal =
      static_cast<std::uint32_t>(static_cast<std::uint8_t>(~_mm512_test_epi64_mask(difference, difference)));
  return static_cast<std::uint32_t>(_pext_u32(equal & (equal >> 1), 0x55));
}

// Of four bodies: the eleven digits as one integer in the even 64-bit lanes of `digits`,
// the exponent's two digits in the odd lanes of `exponent`.
SOLANTA_AVX512_INLINE void decodeFour(__m512i text, __m512i& digits, __m512i& exponent) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i values = _mm512_sub_epi8(text, _mm512_set1_epi8('0'));
  // Pairs of digits joined, then pairs of pairs: d0d2d3, d4..d7, d8..d11 and the exponent.
  const __m512i low = _mm512_madd_epi16(_mm512_unpacklo_epi8(values, zero),
                                        _mm512_broadcast_i32x4(_mm_setr_epi16(1, 0, 10, 1, 10, 1, 10, 1)));
  const __m512i high = _mm512_madd_epi16(_mm512_unpackhi_epi8(values, zero),
                                         _mm512_broadcast_i32x4(_mm_setr_epi16(10, 1, 10, 1, 0, 0, 10, 1)));
  const __m512i groups = _mm512_madd_epi16(_mm512_packs_epi32(low, high),
                                           _mm512_broadcast_i32x4(_mm_setr_epi16(100, 1, 100, 1, 100, 1, 0, 1)));
  const __m512i upper = _mm512_srli_epi64(groups, 32);
  const __m512i leading = _mm512_add_epi64(
      _mm512_mul_epu32(groups, _mm512_set_epi64(1, 100000000, 1, 100000000, 1, 100000000, 1, 100000000)),
      _mm512_mul_epu32(upper, _mm512_set_epi64(0, 10000, 0, 10000, 0, 10000, 0, 10000)));
  digits = _mm512_add_epi64(leading, _mm512_shuffle_epi32(leading, _MM_PERM_BADC));
  exponent = upper;
}

// Eight values from the bodies of two registers: the digits times ten to (exponent - 10),
// as one exact division or multiplication rounds them. `quick` gets the lanes whose power
// of ten is exact.
SOLANTA_AVX512_INLINE __m512d eightValues(__m512i first, __m512i second, std::uint32_t negative,
                                          std::uint32_t negativeExponent, std::uint32_t& quick) {
  __m512i digitsA, exponentA, digitsB, exponentB;
  decodeFour(first, digitsA, exponentA);
  decodeFour(second, digitsB, exponentB);
  const __m512i digits = _mm512_permutex2var_epi64(digitsA, _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0), digitsB);
  __m512i exponent = _mm512_permutex2var_epi64(exponentA, _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1), exponentB);
  const __m512i zero = _mm512_setzero_si512();
  exponent = _mm512_mask_sub_epi64(exponent, static_cast<__mmask8>(negativeExponent), zero, exponent);
  const __m512i scale = _mm512_sub_epi64(exponent, _mm512_set1_epi64(10));  // ten digits behind the point
  const __m512i magnitude = _mm512_abs_epi64(scale);
  quick = _mm512_cmple_epi64_mask(magnitude, _mm512_set1_epi64(kLargestExactPowerOfTen));
  // The power from the table in three registers: bits 0 to 3 of the place pick one of
  // sixteen in the first two, bit 4 the third instead.
  const __m512d power = _mm512_mask_permutexvar_pd(
      _mm512_permutex2var_pd(_mm512_loadu_pd(kExactPowersOfTen), magnitude, _mm512_loadu_pd(kExactPowersOfTen + 8)),
      _mm512_cmpge_epi64_mask(magnitude, _mm512_set1_epi64(16)), magnitude, _mm512_loadu_pd(kPowersFrom16.data()));
  const __m512d number = _mm512_cvtepi64_pd(digits);
  const __mmask8 divide = _mm512_cmplt_epi64_mask(scale, zero);
  const __m512d value = _mm512_mask_blend_pd(divide, _mm512_mul_pd(number, power), _mm512_div_pd(number, power));
  return _mm512_mask_xor_pd(value, static_cast<__mmask8>(negative), value, _mm512_set1_pd(-0.0));
}

// The lanes of `value` at `to`: a missing one as a quiet NaN, one not needed as 0.
SOLANTA_AVX512_INLINE void storeEight(double* to, __m512d value, std::uint32_t needed, std::uint32_t missing,
                                      __mmask8 lanes) {
  value = _mm512_mask_mov_pd(value, static_cast<__mmask8>(missing),
                             _mm512_set1_pd(std::numeric_limits<double>::quiet_NaN()));
  _mm512_mask_storeu_pd(to, lanes, _mm512_maskz_mov_pd(static_cast<__mmask8>(needed), value));
}

}  // namespace

SOLANTA_AVX512 bool readStoredLineAvx512(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing,
                                         double* values) {
  // Every byte against what its place allows; the last block is loaded only up to CR LF.
  std::uint64_t bad[kBlocks];
  std::uint64_t anyBad = 0;
  std::uint64_t badOutsideBodies = 0;
  const __m512i zeroDigit = _mm512_set1_epi8('0');
  const __m512i ten = _mm512_set1_epi8(10);
#pragma GCC unroll 6
  for (std::size_t b = 0; b < kBlocks; ++b) {
    const __m512i text = _mm512_maskz_loadu_epi8(kLine[b], line + b * kWidth);
    const __m512i first = _mm512_load_si512(kFirst.data() + b * kWidth);
    const __m512i second = _mm512_load_si512(kSecond.data() + b * kWidth);
    const std::uint64_t fits = _mm512_cmpeq_epi8_mask(text, first) | _mm512_cmpeq_epi8_mask(text, second) |
                               (_mm512_cmplt_epu8_mask(_mm512_sub_epi8(text, zeroDigit), ten) & kDigits[b]);
    bad[b] = ~fits & kLine[b];
    anyBad |= bad[b];
    badOutsideBodies |= bad[b] & ~kBodies[b];
  }
  if (badOutsideBodies != 0) return false;

  const __m512i fields[5] = {fourFields(line, 0), fourFields(line, 1), fourFields(line, 2), fourFields(line, 3),
                             fourFields(line, 4)};
  std::uint32_t negative = 0;
  std::uint32_t negativeExponent = 0;
  for (std::size_t r = 0; r < 5; ++r) {
    std::uint32_t value, exponent;
    negativeLanes(fields[r], value, exponent);
    negative |= value << (4 * r);
    negativeExponent |= exponent << (4 * r);
  }
  // A field off its layout must be a missing value (with a blank sign position) where one
  // may stand.
  std::uint32_t missing = 0;
  if (anyBad != 0) {
    for (std::size_t r = 0; r < 5; ++r) missing |= missingLanes(fourBodies(line, 4 * r)) << (4 * r);
    missing &= kAllFields & ~negative & mayBeMissing;
    if ((fieldsWith(bad) & ~missing) != 0) return false;
  }

  // Eight values at a time, where any of them is needed.
  std::uint32_t quickLow = 0xFF, quickMiddle = 0xFF, quickHigh = 0xFF;
  const __m512d none = _mm512_setzero_pd();
  const __m512d low =
      (needed & 0xFF) != 0 ? eightValues(fields[0], fields[1], negative, negativeExponent, quickLow) : none;
  const __m512d middle = (needed >> 8 & 0xFF) != 0
                             ? eightValues(fields[2], fields[3], negative >> 8, negativeExponent >> 8, quickMiddle)
                             : none;
  const __m512d high = (needed >> 16 & 0xFF) != 0
                           ? eightValues(fields[4], fields[4], negative >> 16, negativeExponent >> 16, quickHigh)
                           : none;
  const std::uint32_t quick = quickLow | quickMiddle << 8 | quickHigh << 16;
  if ((needed & ~missing & ~quick & kAllFields) != 0) return false;

  storeEight(values, low, needed, missing, 0xFF);
  storeEight(values + 8, middle, needed >> 8, missing >> 8, 0xFF);
  storeEight(values + 16, high, needed >> 16, missing >> 16, 0x07);
  return true;
}

}  // namespace numbers::stored_line_detail

#endif
