// The final screen as written to the normal screen: the 25 rows in SGR colours,
// no data byte as a control, the cursor left where the screen's cursor is.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/cp850.h"
#include "console/screen.h"
#include "console/terminal_final_screen.h"
#include "support/utf8_locale.h"

using console::ColourDepth;
using console::Screen;
using TerminalFinalScreen = testsupport::Utf8Locale;

namespace {

// The closing screen's shape: a blue box with text, a title on row 1, and the
// cursor at column 1 of row 22 in the light grey on black lower window.
Screen closingScreen() {
  Screen s;
  s.setBackground(3);
  s.setWindow(1, 1, 80, 1);
  s.clearWindow();
  s.setTextColor(15);
  s.write(console::cp("  SOLANTA - Balanço Hídrico"));
  s.setWindow(6, 4, 75, 21);
  s.setBackground(1);
  s.clearWindow();
  s.gotoXY(3, 3);
  s.write(std::string("Esc\x1b[2J Bel\x07 Cr\r ") + console::cp("é╔═╗"));
  s.setWindow(1, 22, 80, 25);
  s.setBackground(0);
  s.setTextColor(7);
  s.clearWindow();
  return s;
}

std::vector<std::string> splitRows(const std::string& out) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t at; (at = out.find("\r\n", start)) != std::string::npos; start = at + 2)
    rows.push_back(out.substr(start, at - start));
  rows.push_back(out.substr(start));
  return rows;
}

// The text without the output's own sequences: ESC [ digits and semicolons, then m, K, A or C.
std::string withoutSequences(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\x1b[") == 0) {
      std::size_t end = text.find_first_not_of("0123456789;", i + 2);
      if (end != std::string::npos && std::string_view("mKAC").find(text[end]) != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

TEST_F(TerminalFinalScreen, RowsAreTheScreenRowsWithTheCursorLeftOnRow22) {
  Screen s = closingScreen();
  std::string out = console::finalScreenOutput(s, ColourDepth::sixteen, console::makeGlyphTable(true));
  std::vector<std::string> rows = splitRows(out);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(rows[0].starts_with("\r")) << "the first row starts at column 1";
  for (int row = 1; row <= 25; ++row) {
    std::string shown = withoutSequences(rows[row - 1]);
    if (row == 1 || row == 25) std::erase(shown, '\r');
    EXPECT_EQ(trimmed(shown), s.rowText(row)) << "row " << row;
  }
  EXPECT_TRUE(rows[24].ends_with("\x1b[0m\r\x1b[3A")) << "cursor goes back to row 22, column 1";
}

TEST_F(TerminalFinalScreen, DataBytesAreGlyphsAndColoursAreSgr) {
  Screen s = closingScreen();
  std::string out = console::finalScreenOutput(s, ColourDepth::sixteen, console::makeGlyphTable(true));
  EXPECT_NE(out.find("Esc←[2J Bel• Cr♪ é╔═╗"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(out.find('\x07'), std::string::npos);
  // Every escape is one of the output's own sequences; the only other control
  // bytes are the row breaks and the carriage returns around them.
  std::string rest = withoutSequences(out);
  for (char c : rest) {
    EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n') << int(c);
  }
  EXPECT_NE(out.find("\x1b[0;97;46m  SOLANTA"), std::string::npos) << "white on cyan title";
  EXPECT_NE(out.find("\x1b[0;97;44m"), std::string::npos) << "white on blue box";
}

TEST_F(TerminalFinalScreen, AsciiFallbackAndNoColours) {
  Screen s = closingScreen();
  std::string out = console::finalScreenOutput(s, ColourDepth::none, console::makeGlyphTable(false));
  EXPECT_NE(out.find("Esc?[2J Bel? Cr? e+=+"), std::string::npos);
  for (char c : out) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  EXPECT_EQ(out.find("\x1b[0;3"), std::string::npos) << "no colour sequences";
}
