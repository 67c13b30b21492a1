// CRC-32 (the polynomial of zip and PNG), to tell a note written whole from a damaged one.
#pragma once

#include <cstdint>
#include <string_view>

namespace store {

// The checksum of bytes that follow those summed into `sum` (start with 0).
std::uint32_t crc32(std::string_view bytes, std::uint32_t sum = 0);

}  // namespace store
