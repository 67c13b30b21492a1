// Code page 850: the glyph of every code, and conversions between CP850 bytes and UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Unicode glyph of each CP850 code; codes below 32 and 127 have their PC glyphs,
// code 0 is a blank, so every code is drawn as a printable character.
extern const char32_t kCp850Glyphs[256];
// A readable ASCII stand-in for each code, for terminals without UTF-8.
extern const char kCp850Ascii[256];

// One Unicode character of the Basic Multilingual Plane as UTF-8.
std::string utf8Encode(char32_t ch);

// CP850 bytes to UTF-8 text, every byte as its glyph.
std::string cp850ToUtf8(std::string_view cp850);

// UTF-8 text to CP850 bytes. A character CP850 lacks is dropped; a byte that is
// not valid UTF-8 is kept as the CP850 code of the same value.
std::string utf8ToCp850(std::string_view utf8);

// The CP850 code of a Unicode character, or -1 when CP850 lacks it.
int cp850FromUnicode(char32_t ch);

// Shorthand for program texts written in UTF-8 source: cp("Escolha a opçäo: ").
inline std::string cp(std::string_view utf8) { return utf8ToCp850(utf8); }

}  // namespace console
