// The written layout of a station line, byte by byte, for the readers that check a whole
// line against it at once (stored_line_*.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "numbers/stored_line.h"

namespace numbers::stored_line_detail {

inline constexpr std::size_t kFieldStride = 18;  // a value and the space behind it

// What may stand at one byte of a line: one of two characters, or any digit.
struct Allowed {
  char first = 0;
  char second = 0;
  bool digit = false;
};

constexpr Allowed allowedAt(std::size_t place) {
  if (place >= kStoredLineBytes) return {};
  const std::size_t inField = place % kFieldStride;
  const bool lastField = place >= (kStoredLineValues - 1) * kFieldStride;
  if (lastField && place == kStoredLineBytes - 2) return {'\r', '\r'};
  if (lastField && place == kStoredLineBytes - 1) return {'\n', '\n'};
  switch (inField) {
    case 0: return {' ', '-'};
    case 2: return {'.', '.'};
    case 13: return {'E', 'E'};
    case 14: return {'+', '-'};
    case 17: return {' ', ' '};
    default: return {'0', '0', true};
  }
}

// The line's bytes padded to whole blocks of `Width` for vector comparisons; the padding
// allows nothing and is never loaded.
template <std::size_t Width>
inline constexpr std::size_t kPaddedBytes = (kStoredLineBytes + Width - 1) / Width* Width;

template <std::size_t Width>
constexpr std::array<char, kPaddedBytes<Width>> firstAllowed() {
  std::array<char, kPaddedBytes<Width>> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = allowedAt(i).first;
  return bytes;
}

template <std::size_t Width>
constexpr std::array<char, kPaddedBytes<Width>> secondAllowed() {
  std::array<char, kPaddedBytes<Width>> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = allowedAt(i).second;
  return bytes;
}

// Bit i of block b: a digit belongs at byte b * Width + i.
template <std::size_t Width>
constexpr std::array<std::uint64_t, kPaddedBytes<Width> / Width> digitPlaces() {
  std::array<std::uint64_t, kPaddedBytes<Width> / Width> bits{};
  for (std::size_t i = 0; i < kPaddedBytes<Width>; ++i)
    if (allowedAt(i).digit) bits[i / Width] |= std::uint64_t{1} << (i % Width);
  return bits;
}

// Bit i of block b: byte b * Width + i is part of the line.
template <std::size_t Width>
constexpr std::array<std::uint64_t, kPaddedBytes<Width> / Width> linePlaces() {
  std::array<std::uint64_t, kPaddedBytes<Width> / Width> bits{};
  for (std::size_t i = 0; i < kStoredLineBytes; ++i) bits[i / Width] |= std::uint64_t{1} << (i % Width);
  return bits;
}

// Bit i of block b: byte b * Width + i lies behind a sign position and before the space
// (or CR) behind the value, where a missing value has its blanks and "NA".
template <std::size_t Width>
constexpr std::array<std::uint64_t, kPaddedBytes<Width> / Width> bodyPlaces() {
  std::array<std::uint64_t, kPaddedBytes<Width> / Width> bits{};
  for (std::size_t i = 0; i < kStoredLineBytes; ++i) {
    const std::size_t inField = i - i / kFieldStride * kFieldStride;
    if (inField >= 1 && inField <= 16 && i < kStoredLineBytes - 2) bits[i / Width] |= std::uint64_t{1} << (i % Width);
  }
  return bits;
}

// The field a byte of the line belongs to (the line end to the last field).
constexpr std::size_t fieldOf(std::size_t place) {
  const std::size_t field = place / kFieldStride;
  return field < kStoredLineValues ? field : kStoredLineValues - 1;
}

// The sixteen characters behind the sign position of a missing value.
inline constexpr char kMissingBody[] = "              NA";

}  // namespace numbers::stored_line_detail

namespace numbers::stored_line_detail {

#if defined(__x86_64__)
// The readers of stored_line_avx2.cpp and stored_line_avx512.cpp, compiled for those
// instructions whatever the rest of the program is compiled for.
bool readStoredLineAvx2(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values);
bool readStoredLineAvx512(const char* line, std::uint32_t needed, std::uint32_t mayBeMissing, double* values);
#endif

}  // namespace numbers::stored_line_detail
