// File contents quoted in a message: short, and with nothing that could act on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace numbers {

inline constexpr std::size_t kLongestExcerpt = 20;

// How the quoted bytes are encoded: one byte per character, or UTF-8.
enum class TextEncoding { singleByte, utf8 };

// The text in double quotes, cut to kLongestExcerpt characters ("..." after the cut), every
// control byte (below 32, and 127) shown as "?".
std::string quotedExcerpt(std::string_view text, TextEncoding encoding);

}  // namespace numbers
