// The character the terminal shows for each CP850 code.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace console {

using GlyphTable = std::array<wchar_t, 256>;

// Whether a locale's character set (nl_langinfo(CODESET)) is UTF-8.
bool isUtf8Codeset(std::string_view codeset);

// Every CP850 code as one printable, one-column character: its Unicode glyph
// in a UTF-8 locale (unless the locale gives that glyph another width), its
// ASCII stand-in otherwise. No code ever maps to a control character.
GlyphTable makeGlyphTable(bool utf8);

// A character of the table as UTF-8 bytes.
std::string utf8Of(wchar_t glyph);

}  // namespace console
