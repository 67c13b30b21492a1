// A whole station line in the written layout read in one go, by the widest vector
// instructions the processor offers; the value-by-value reading stays the rule behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace numbers {

// The values of a line and its bytes: nineteen 17-character fields, single spaces, CR LF.
inline constexpr std::size_t kStoredLineValues = 19;
inline constexpr std::size_t kStoredLineBytes = kStoredLineValues * 18 + 1;

// Reads the kStoredLineBytes bytes at `line` when they are exactly a line as the program
// writes it: every value in the 17-character form, or missing (fifteen spaces and "NA")
// where `mayBeMissing` allows it, single spaces between them and CR LF behind. values[i]
// gets the i-th value when bit i of `needed` is set (a missing one as a quiet NaN), else 0;
// every value is still checked. False for any other bytes, and for a needed value whose
// exponent lies outside -12 to +32 (the full conversion takes those); `values` is then
// untouched. Whatever the answer, reading the line value by value gives the same values.
using StoredLineReader = bool (*)(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values);

// The reader of the widest instructions this processor has, chosen once.
bool readStoredLine(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values);

// Every way of reading a line built into the program, the portable one first, with whether
// this processor can run it: the tests hold each one against the value-by-value reading.
struct StoredLineVariant {
  const char* name;
  StoredLineReader read;
  bool supported;
};
std::span<const StoredLineVariant> storedLineVariants();

}  // namespace numbers
