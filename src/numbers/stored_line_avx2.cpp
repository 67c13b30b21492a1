// Station lines checked with 256-bit vector instructions, the whole line against its layout
// in eleven comparisons; the values then read one by one with the 128-bit reading.
#include "numbers/stored_line_layout.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <bit>
#include <cstring>
#include <limits>

#include "numbers/stored_form_read.h"

// Only these functions use the instructions; the reader chooses them at run time.
#define SOLANTA_AVX2 [[gnu::target("avx2,bmi,bmi2")]]

namespace numbers::stored_line_detail {

namespace {

constexpr std::size_t kWidth = 32;
constexpr std::size_t kBlocks = kPaddedBytes<kWidth> / kWidth;
// The last block would run past CR LF: it is loaded ending at the line's end instead.
constexpr std::size_t kLastStart = kStoredLineBytes - kWidth;
constexpr std::size_t kLastOverlap = (kBlocks - 1) * kWidth - kLastStart;
constexpr auto kFirst = firstAllowed<kWidth>();
constexpr auto kSecond = secondAllowed<kWidth>();
constexpr auto kDigits = digitPlaces<kWidth>();
constexpr auto kLine = linePlaces<kWidth>();
constexpr auto kBodies = bodyPlaces<kWidth>();
constexpr auto kLastDigits =
    static_cast<std::uint32_t>(kDigits[kBlocks - 2] >> (kWidth - kLastOverlap) | kDigits[kBlocks - 1] << kLastOverlap);
constexpr std::uint32_t kAllFields = (std::uint32_t{1} << kStoredLineValues) - 1;

SOLANTA_AVX2 __m256i load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// The bytes from `start` that fit their places, as bits.
SOLANTA_AVX2 std::uint32_t fitting(const char* line, std::size_t start, std::uint32_t digitBits) {
  const __m256i text = load(line + start);
  // A digit is a byte no more than nine above '0', compared without sign.
  const __m256i aboveZero = _mm256_sub_epi8(text, _mm256_set1_epi8('0'));
  const __m256i digit = _mm256_cmpeq_epi8(_mm256_min_epu8(aboveZero, _mm256_set1_epi8(9)), aboveZero);
  const __m256i fits = _mm256_or_si256(_mm256_cmpeq_epi8(text, load(kFirst.data() + start)),
                                       _mm256_cmpeq_epi8(text, load(kSecond.data() + start)));
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(fits)) |
         (static_cast<std::uint32_t>(_mm256_movemask_epi8(digit)) & digitBits);
}

bool isMissingBody(const char* body) { return std::memcmp(body, kMissingBody, sizeof kMissingBody - 1) == 0; }

}  // namespace

SOLANTA_AVX2 bool readStoredLineAvx2(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing,
                                     double* values) {
  std::uint32_t badFields = 0;
#pragma GCC unroll 11
  for (std::size_t b = 0; b < kBlocks; ++b) {
    const std::uint32_t fits = b + 1 < kBlocks ? fitting(line, b * kWidth, static_cast<std::uint32_t>(kDigits[b]))
                                               : fitting(line, kLastStart, kLastDigits) >> kLastOverlap;
    const std::uint32_t bad = ~fits & static_cast<std::uint32_t>(kLine[b]);
    if (bad == 0) continue;
    if ((bad & ~static_cast<std::uint32_t>(kBodies[b])) != 0) return false;
    for (std::uint32_t rest = bad; rest != 0; rest &= rest - 1)
      badFields |= std::uint32_t{1} << fieldOf(b * kWidth + static_cast<std::size_t>(std::countr_zero(rest)));
  }
  // A field off its layout must be a missing value where one may stand.
  std::uint32_t missing = 0;
  for (std::uint32_t rest = badFields; rest != 0; rest &= rest - 1) {
    const auto f = static_cast<std::size_t>(std::countr_zero(rest));
    const char* field = line + f * kFieldStride;
    if ((mayBeMissing >> f & 1) == 0 || field[0] != ' ' || !isMissingBody(field + 1)) return false;
    missing |= std::uint32_t{1} << f;
  }
  double read[kStoredLineValues] = {};
  for (std::uint32_t rest = needed & kAllFields; rest != 0; rest &= rest - 1) {
    const auto f = static_cast<std::size_t>(std::countr_zero(rest));
    const char* field = line + f * kFieldStride;
    if ((missing >> f & 1) != 0) {
      read[f] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    const __m128i body = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + 1));
    if (!stored_form_detail::decodeStoredBodyVector(field + 1, body, field[0] == '-', read[f])) return false;
  }
  std::memcpy(values, read, sizeof read);
  return true;
}

}  // namespace numbers::stored_line_detail

#endif
