// Conversions between code page 850 and UTF-8.
#include "console/cp850.h"

#include <algorithm>
#include <array>

namespace console {

std::string utf8Encode(char32_t u) {
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

namespace {

// The UTF-8 bytes of every code's glyph (at most three: every glyph lies below U+10000).
struct Utf8Glyph {
  char bytes[3];
  unsigned char length;
};

std::array<Utf8Glyph, 256> makeUtf8Glyphs() {
  std::array<Utf8Glyph, 256> glyphs{};
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    const std::string encoded = utf8Encode(kCp850Glyphs[code]);
    std::copy(encoded.begin(), encoded.end(), glyphs[code].bytes);
    glyphs[code].length = static_cast<unsigned char>(encoded.size());
  }
  return glyphs;
}

}  // namespace

std::string cp850ToUtf8(std::string_view cp850) {
  static const std::array<Utf8Glyph, 256> glyphs = makeUtf8Glyphs();
  std::string out(cp850.size() * 3, '\0');
  char* end = out.data();
  for (unsigned char c : cp850) {
    const Utf8Glyph& glyph = glyphs[c];
    // All three bytes are copied and the end moved by the glyph's length: no branch per code.
    end[0] = glyph.bytes[0];
    end[1] = glyph.bytes[1];
    end[2] = glyph.bytes[2];
    end += glyph.length;
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

int cp850FromUnicode(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
  if (ch < 0x20) return static_cast<int>(ch);  // control codes keep their value
  for (int i = 0x7F; i < 256; ++i)
    if (kCp850Glyphs[i] == ch) return i;
  return -1;
}

std::string utf8ToCp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool valid = length > 0 && i + length <= utf8.size();
    char32_t u = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; valid && k < length; ++k) {
      unsigned char n = static_cast<unsigned char>(utf8[i + k]);
      if ((n & 0xC0) != 0x80) valid = false;
      u = (u << 6) | (n & 0x3F);
    }
    if (!valid) {  // not UTF-8: keep the byte as a CP850 code
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int code = cp850FromUnicode(u);
    if (code >= 0) out += static_cast<char>(code);
    i += length;
  }
  return out;
}

}  // namespace console
