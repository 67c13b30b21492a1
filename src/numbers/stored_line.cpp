// The portable readers of a whole station line, and the choice of the widest one.
#include "numbers/stored_line.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
// glibc 2.36 writes this header's functions with C's _Bool, which GCC takes in C++ and Clang
// (the checks of make tidy) does not.
#if defined(__clang__)
#define _Bool bool  // NOLINT(bugprone-reserved-identifier): the header's own name
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#endif

#include "numbers/stored_form_read.h"
#include "numbers/stored_line_layout.h"

namespace numbers {

namespace {

using stored_line_detail::kFieldStride;
using stored_line_detail::kMissingBody;

bool isMissingField(const char* field) {
  return field[0] == ' ' && std::memcmp(field + 1, kMissingBody, sizeof kMissingBody - 1) == 0;
}

// Field by field, each value by the given reading of the 17-character form.
template <bool (*hasLayout)(const char*), bool (*readBody)(const char*, bool, double&)>
bool readFieldByField(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values) {
  std::array<double, kStoredLineValues> read{};
  for (std::size_t f = 0; f < kStoredLineValues; ++f) {
    const char* field = line + f * kFieldStride;
    const bool separated = f + 1 < kStoredLineValues ? field[17] == ' ' : field[17] == '\r' && field[18] == '\n';
    if (!separated) return false;
    const bool wanted = (needed >> f & 1) != 0;
    if (isMissingField(field)) {
      if ((mayBeMissing >> f & 1) == 0) return false;
      if (wanted) read[f] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    const char sign = field[0];
    if (sign != ' ' && sign != '-') return false;
    if (wanted ? !readBody(field + 1, sign == '-', read[f]) : !hasLayout(field + 1)) return false;
  }
  std::copy(read.begin(), read.end(), values);
  return true;
}

constexpr StoredLineReader kPortable =
    readFieldByField<stored_form_detail::hasStoredLayoutPortable, stored_form_detail::readStoredBodyPortable>;
// Each value by the vector reading of stored_form_read.h where the build has it.
constexpr StoredLineReader kByValue = readFieldByField<hasStoredLayout, readStoredBody>;

// The C library has asked the processor already, at start-up; the compiler's own question
// would ask it again in a constructor of its own, on every start of the program, and asking a
// virtual machine's processor is slow.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#define SOLANTA_CPU_HAS(libc, compiler) CPU_FEATURE_ACTIVE(libc)
#else
#define SOLANTA_CPU_HAS(libc, compiler) __builtin_cpu_supports(compiler)
#endif

bool cpuHasAvx512() {
#if defined(__x86_64__)
  return SOLANTA_CPU_HAS(AVX512F, "avx512f") && SOLANTA_CPU_HAS(AVX512BW, "avx512bw") &&
         SOLANTA_CPU_HAS(AVX512DQ, "avx512dq") && SOLANTA_CPU_HAS(AVX512VL, "avx512vl") &&
         SOLANTA_CPU_HAS(AVX512_VBMI, "avx512vbmi") && SOLANTA_CPU_HAS(BMI2, "bmi2");
#else
  return false;
#endif
}

bool cpuHasAvx2() {
#if defined(__x86_64__)
  return SOLANTA_CPU_HAS(AVX2, "avx2") && SOLANTA_CPU_HAS(BMI2, "bmi2");
#else
  return false;
#endif
}

std::array<StoredLineVariant, 4> makeVariants() {
  return {{
      {"portable", kPortable, true},
      {"by value", kByValue, true},
#if defined(__x86_64__)
      {"avx2", stored_line_detail::readStoredLineAvx2, cpuHasAvx2()},
      {"avx512", stored_line_detail::readStoredLineAvx512, cpuHasAvx512()},
#else
      {"avx2", kByValue, false},
      {"avx512", kByValue, false},
#endif
  }};
}

const std::array<StoredLineVariant, 4>& variants() {
  static const std::array<StoredLineVariant, 4> all = makeVariants();
  return all;
}

// The last supported variant is the widest.
StoredLineReader widest() {
  StoredLineReader chosen = kPortable;
  for (const StoredLineVariant& variant : variants())
    if (variant.supported) chosen = variant.read;
  return chosen;
}

}  // namespace

bool readStoredLine(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values) {
  static const StoredLineReader chosen = widest();
  return chosen(line, needed, mayBeMissing, values);
}

std::span<const StoredLineVariant> storedLineVariants() { return variants(); }

}  // namespace numbers
