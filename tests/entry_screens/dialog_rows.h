// Expected rows of the blue dialog screens: the outer frame with a text inside it.
#pragma once

#include <string>
#include <string_view>

namespace dialogrows {

// Characters of a UTF-8 text.
inline std::size_t glyphs(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A screen row inside the outer frame whose work-window text (columns 3 to 78) is `text`.
inline std::string framed(std::string_view text) {
  std::string row = " ║";
  row += text;
  for (std::size_t n = glyphs(text); n < 76; ++n) row += ' ';
  return row + "║";
}

}  // namespace dialogrows
