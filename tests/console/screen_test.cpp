// The window rules of the screen model: clipping, ignored requests, wrap and scroll.
#include <gtest/gtest.h>

#include "console/cp850.h"
#include "console/screen.h"

using console::Rect;
using console::Screen;

namespace {

// Both end columns are included and count from 1 on the screen, not in the window. The codes come
// back raw, without conversion to UTF-8.
std::string cellCodes(const Screen& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += static_cast<char>(s.at(c, row).code);
  return out;
}

}  // namespace

TEST(ScreenWindow, OpeningPutsCursorAtTopLeft) {
  Screen s;
  s.gotoXY(10, 10);
  s.setWindow(5, 6, 20, 8);
  EXPECT_EQ(s.window(), (Rect{5, 6, 20, 8}));
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 1);
}

// In order: left beyond right, top beyond bottom, column 0, row 0, column 81 and row 26. A refused
// request must leave the old window and also the cursor, which an accepted one would send to (1,
// 1).
TEST(ScreenWindow, InvertedOrOffScreenRequestsAreIgnored) {
  const Rect bad[] = {{10, 5, 9, 6}, {1, 6, 5, 5}, {0, 1, 5, 5}, {1, 0, 5, 5}, {1, 1, 81, 5}, {1, 1, 80, 26}};
  for (const Rect& r : bad) {
    Screen s;
    s.setWindow(3, 4, 78, 20);
    s.gotoXY(7, 9);
    s.setWindow(r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(s.window(), (Rect{3, 4, 78, 20})) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    EXPECT_EQ(s.cursorColumn(), 7);
    EXPECT_EQ(s.cursorRow(), 9);
  }
}

TEST(ScreenWindow, OneCellWindowIsAccepted) {
  Screen s;
  s.setWindow(80, 25, 80, 25);
  EXPECT_EQ(s.window(), (Rect{80, 25, 80, 25}));
}

TEST(ScreenCursor, MovesOutsideTheWindowAreIgnored) {
  Screen s;
  s.setWindow(10, 10, 19, 12);  // 10 x 3
  s.gotoXY(4, 2);
  // Limits are those of the 10 x 3 window, not of the screen: column 11 and row 4 exist on the
  // screen but are refused here. The corner (10, 3) below is the last position accepted.
  for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {11, 1}, {1, 4}, {-3, 2}}) {
    s.gotoXY(c, r);
    EXPECT_EQ(s.cursorColumn(), 4);
    EXPECT_EQ(s.cursorRow(), 2);
  }
  s.gotoXY(10, 3);
  EXPECT_EQ(s.cursorColumn(), 10);
  EXPECT_EQ(s.cursorRow(), 3);
}

// The cursor is relative and the cells are absolute: (2, 3) in a window that starts at (3, 4) is
// screen cell (4, 6).
TEST(ScreenWrite, WritesInCurrentColoursRelativeToTheWindow) {
  Screen s;
  s.setWindow(3, 4, 78, 20);
  s.setTextColor(14);
  s.setBackground(1);
  s.gotoXY(2, 3);
  s.write("AB");
  EXPECT_EQ(s.at(4, 6).code, 'A');
  EXPECT_EQ(s.at(5, 6).code, 'B');
  EXPECT_EQ(s.at(4, 6).text, 14);
  EXPECT_EQ(s.at(4, 6).background, 1);
  EXPECT_EQ(s.cursorColumn(), 4);
  EXPECT_EQ(s.cursorRow(), 3);
}

TEST(ScreenWrite, WrapsToFirstColumnOfNextRow) {
  Screen s;
  s.setWindow(10, 5, 14, 7);  // 5 x 3
  s.write("abcdefg");
  EXPECT_EQ(cellCodes(s, 5, 10, 14), "abcde");
  EXPECT_EQ(cellCodes(s, 6, 10, 11), "fg");
  EXPECT_EQ(s.at(15, 5).code, ' ');  // nothing written beside the window
  EXPECT_EQ(s.cursorColumn(), 3);
  EXPECT_EQ(s.cursorRow(), 2);
}

// Six characters exactly fill the 3 x 2 window. The scroll comes with the sixth and does not wait
// for a seventh, so a text that fills the window loses its top row. The new bottom row takes the
// current background.
TEST(ScreenWrite, LastCellScrollsTheWindowAtOnce) {
  Screen s;
  s.setWindow(10, 5, 12, 6);  // 3 x 2
  s.setBackground(1);
  s.write("abcdef");
  // Writing 'f' moved the cursor past the last cell: the top row was lost.
  EXPECT_EQ(cellCodes(s, 5, 10, 12), "def");
  EXPECT_EQ(cellCodes(s, 6, 10, 12), "   ");
  EXPECT_EQ(s.at(10, 6).background, 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 2);
}

// In a window one row high, the scroll at the last column wipes the whole field. Ten characters
// fit in the eleven columns; the eleventh blanks them all and brings the cursor back to column 1.
TEST(ScreenWrite, OneRowFieldBlanksAfterItsLastColumn) {
  Screen s;
  s.setWindow(5, 6, 15, 6);  // the 11-column number field
  s.write("1234567890");
  EXPECT_EQ(s.cursorColumn(), 11);
  s.write("1");
  EXPECT_EQ(cellCodes(s, 6, 5, 15), std::string(11, ' '));
  EXPECT_EQ(s.cursorColumn(), 1);
  s.write("2");
  EXPECT_EQ(s.at(5, 6).code, '2');
}

// "abc" fills the first of two rows and moves the cursor to the second, so the first line end
// already scrolls it away. The X beside the window must stay.
TEST(ScreenWrite, ScrollLeavesTheRestOfTheScreen) {
  Screen s;
  s.write("X");  // outside the later window
  s.setWindow(2, 2, 4, 3);
  s.write("abc");
  s.lineEnd();
  s.lineEnd();
  EXPECT_EQ(s.at(1, 1).code, 'X');
  EXPECT_EQ(cellCodes(s, 2, 2, 4), "   ");
  EXPECT_EQ(s.cursorRow(), 2);
}

// The first two line ends only move down. The third comes on the last row and scrolls, which loses
// "one" and moves the other lines up a row.
TEST(ScreenLineEnd, MovesToNextRowAndScrollsOnTheLast) {
  Screen s;
  s.setWindow(1, 1, 80, 3);
  s.write("one");
  s.lineEnd();
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 2);
  s.write("two");
  s.lineEnd();
  s.write("three");
  s.lineEnd();
  EXPECT_EQ(s.cursorRow(), 3);
  EXPECT_EQ(s.rowText(1), "two");
  EXPECT_EQ(s.rowText(2), "three");
  EXPECT_EQ(s.rowText(3), "");
}

TEST(ScreenClear, ClearWindowFillsBackgroundAndHomesCursor) {
  Screen s;
  s.write("keep");
  s.setWindow(3, 2, 6, 3);
  s.setBackground(3);
  // Six characters in a window of 4 x 2 = 8 cells, so the text wraps but does not scroll before
  // the clear.
  s.write("zzzzzz");
  s.clearWindow();
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 1);
  for (int r = 2; r <= 3; ++r)
    for (int c = 3; c <= 6; ++c) {
      EXPECT_EQ(s.at(c, r).code, ' ');
      EXPECT_EQ(s.at(c, r).background, 3);
    }
  // The cells just left and right of the window keep the default background.
  EXPECT_EQ(s.at(2, 2).background, 0);
  EXPECT_EQ(s.at(7, 2).background, 0);
  EXPECT_EQ(s.rowText(1), "keep");
}

// Window column 4 is screen column 10 + 4 - 1 = 13, so columns 13 to 20 are blanked, eight cells.
// Columns 12 and 21 are the neighbours that must survive.
TEST(ScreenClear, ClearToLineEndStopsAtTheWindowEdgeAndKeepsCursor) {
  Screen s;
  s.write(std::string(80, '#'));
  s.setWindow(10, 1, 20, 1);
  s.gotoXY(4, 1);
  s.setBackground(1);
  s.clearToLineEnd();
  EXPECT_EQ(s.cursorColumn(), 4);
  EXPECT_EQ(s.at(12, 1).code, '#');
  EXPECT_EQ(cellCodes(s, 1, 13, 20), std::string(8, ' '));
  EXPECT_EQ(s.at(21, 1).code, '#');
  EXPECT_EQ(s.at(13, 1).background, 1);
}

// The counter follows the cells and not the calls: moving the window or cursor, or clearing to
// what is already there, leaves it alone. A change of colour alone counts, even on a blank.
TEST(ScreenGeneration, CountsGridChangesOnly) {
  Screen s;
  auto g = s.generation();
  s.setWindow(3, 4, 10, 10);
  s.gotoXY(2, 2);
  s.setBackground(0);
  EXPECT_EQ(s.generation(), g);
  s.clearWindow();  // blank in the same colours already: nothing changes
  EXPECT_EQ(s.generation(), g);
  s.setTextColor(15);
  s.clearWindow();  // the blanks now carry another text colour
  EXPECT_GT(s.generation(), g);
  g = s.generation();
  EXPECT_EQ(s.generation(), g);
  s.put('x');
  EXPECT_GT(s.generation(), g);
}

TEST(ScreenText, RowsAreUtf8WithTrailingBlanksTrimmed) {
  Screen s;
  s.gotoXY(1, 2);
  s.write(console::cp("  opçäo ═╗  "));
  s.put(0);  // code 0 draws as a blank
  EXPECT_EQ(s.rowText(2), "  opçäo ═╗");
  std::string all = s.text();
  // One line end for each of the 25 rows, the last included. Row 1 is empty, so the text begins
  // with its line end.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 25);
  EXPECT_EQ(all.substr(0, 1), "\n");
}

TEST(ScreenText, ControlCodesShowAsGlyphs) {
  Screen s;
  // The length is given as 7: ESC, "[2J", BEL, CR and LF. Each must take one cell and draw its
  // glyph, so CR and LF do not move to another row and ESC starts no terminal sequence.
  s.write(std::string("\x1b[2J\a\r\n", 7));
  std::string row = s.rowText(1);
  for (unsigned char c : row) EXPECT_GE(c, 0x20);
  EXPECT_EQ(row, "←[2J•♪◙");
}
