// Glyph choice for the terminal: CP850 glyphs in UTF-8, ASCII stand-ins elsewhere.
#include "console/terminal_glyphs.h"

#include <cwchar>
#include <cwctype>

#include "console/cp850.h"

namespace console {

bool isUtf8Codeset(std::string_view codeset) {
  std::string folded;
  for (char c : codeset)
    if (c != '-' && c != '_') folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return folded == "utf8";
}

GlyphTable makeGlyphTable(bool utf8) {
  GlyphTable table{};
  for (int code = 0; code < 256; ++code) {
    auto glyph = static_cast<wchar_t>(kCp850Glyphs[code]);
    bool usable = utf8 && std::iswprint(static_cast<wint_t>(glyph)) && wcwidth(glyph) == 1;
    wchar_t ascii = static_cast<unsigned char>(kCp850Ascii[code]);
    // The ASCII table is printable by construction; this guards it all the same.
    if (ascii < 0x20 || ascii > 0x7E) ascii = L'?';
    table[code] = usable ? glyph : ascii;
  }
  return table;
}

std::string utf8Of(wchar_t glyph) { return utf8Encode(static_cast<char32_t>(glyph)); }

}  // namespace console
