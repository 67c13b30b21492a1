// CRC-32 by a table of the 256 byte values.
#include "store/checksum.h"

#include <array>

namespace store {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Bits leave at the low end, so the polynomial stands bit-reversed: 128 shifts down to 1 in
    // seven rounds, and the eighth makes it 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t sum) {
  // Takes back the inversion the previous call ended with, so summing block by block equals
  // summing at once.
  std::uint32_t c = sum ^ 0xFFFFFFFFu;
  for (char byte : bytes) c = kTable[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace store
