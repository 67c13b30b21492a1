// Glyph choice: CP850 glyphs in a UTF-8 locale, ASCII stand-ins otherwise,
// and never a control character for any code.
#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <string>

#include "console/terminal_glyphs.h"
#include "support/utf8_locale.h"

using TerminalGlyphs = testsupport::Utf8Locale;

// Needs no locale, and has its own suite name because GoogleTest does not allow TEST and TEST_F to
// share one. Case and the hyphen do not matter, and an empty name counts as not UTF-8.
TEST(TerminalCodeset, Utf8IsRecognisedInItsSpellings) {
  EXPECT_TRUE(console::isUtf8Codeset("UTF-8"));
  EXPECT_TRUE(console::isUtf8Codeset("utf8"));
  EXPECT_FALSE(console::isUtf8Codeset("ANSI_X3.4-1968"));
  EXPECT_FALSE(console::isUtf8Codeset("ISO-8859-1"));
  EXPECT_FALSE(console::isUtf8Codeset(""));
}

// The table is indexed by PC code. Codes below 0x20 have pictures too, so a control byte in a cell
// can be drawn instead of sent.
TEST_F(TerminalGlyphs, Utf8TableHasTheCp850Glyphs) {
  console::GlyphTable table = console::makeGlyphTable(true);
  const std::pair<int, wchar_t> cases[] = {
      {0x00, L' '},  {0x07, L'•'}, {0x0D, L'♪'}, {0x1B, L'←'}, {'A', L'A'},    {0x7F, L'⌂'},
      {0x87, L'ç'},  {0xC6, L'ã'}, {0x84, L'ä'}, {0xC9, L'╔'}, {0xCD, L'═'},   {0xBA, L'║'},
      {0xBB, L'╗'},  {0xBC, L'╝'}, {0xC8, L'╚'}, {0xB3, L'│'}, {0xFF, L'\u00A0'},
  };
  for (auto [code, glyph] : cases) EXPECT_EQ(table[code], glyph) << "code " << code;
}

// Accented letters fall back to their base letter and box lines to similar ASCII signs; 0x1B, with
// no likeness, becomes a question mark.
TEST_F(TerminalGlyphs, AsciiTableHasStandIns) {
  console::GlyphTable table = console::makeGlyphTable(false);
  const std::pair<int, wchar_t> cases[] = {
      {0x00, L' '}, {0x1B, L'?'}, {'A', L'A'}, {0x87, L'c'}, {0xC9, L'+'}, {0xCD, L'='}, {0xBA, L'|'},
  };
  for (auto [code, glyph] : cases) EXPECT_EQ(table[code], glyph) << "code " << code;
}

// A glyph of width 0 or 2 would shift the rest of its row. Both iswprint and wcwidth depend on the
// locale, hence the fixture.
TEST_F(TerminalGlyphs, EveryCodeIsOnePrintableColumn) {
  for (bool utf8 : {true, false}) {
    console::GlyphTable table = console::makeGlyphTable(utf8);
    for (int code = 0; code < 256; ++code) {
      wchar_t glyph = table[code];
      EXPECT_TRUE(std::iswprint(static_cast<wint_t>(glyph))) << "code " << code << " utf8 " << utf8;
      EXPECT_EQ(wcwidth(glyph), 1) << "code " << code << " utf8 " << utf8;
      if (!utf8) {
        // The bound also shuts out DEL, 0x7F.
        EXPECT_LT(glyph, 0x7F) << "code " << code;
      }
    }
  }
}

TEST(TerminalGlyphUtf8, GlyphsEncodeAsUtf8) {
  EXPECT_EQ(console::utf8Of(L'A'), "A");
  // U+00E7 splits into the bits 00011 and 100111, giving C3 A7.
  EXPECT_EQ(console::utf8Of(L'ç'), "\xC3\xA7");
  EXPECT_EQ(console::utf8Of(L'←'), "\xE2\x86\x90");
  EXPECT_EQ(console::utf8Of(L'╔'), "\xE2\x95\x94");
}
