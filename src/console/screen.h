// The 80 x 25 text screen: a grid of cells and the current window with its
// cursor, colours, wrap-and-scroll and clearing rules. No terminal code here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  std::uint8_t code = ' ';      // CP850 byte
  std::uint8_t text = 7;        // text colour 0-15
  std::uint8_t background = 0;  // background colour 0-7
  bool operator==(const Cell&) const = default;
};

// A rectangle in screen coordinates, counted from 1, corners included.
struct Rect {
  int left = 1, top = 1, right = kColumns, bottom = kRows;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  Screen();  // the whole screen as window, light grey on black, blank, cursor at (1, 1)

  // Opens a window (screen coordinates) and puts the cursor at its top-left
  // cell. An inverted or off-screen request is ignored.
  void setWindow(int left, int top, int right, int bottom);
  Rect window() const { return window_; }

  // Cursor, relative to the current window; a move outside it is ignored.
  void gotoXY(int column, int row);
  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }

  void setTextColor(int colour);        // 0-15
  void setBackground(int colour);       // 0-7
  int textColor() const { return text_; }
  int background() const { return background_; }

  // Writes one CP850 code at the cursor and advances, wrapping and scrolling.
  void put(std::uint8_t code);
  void write(std::string_view cp850);   // put() for every byte
  void lineEnd();                       // to column 1 of the next row, scrolling
  void writeLine(std::string_view cp850) { write(cp850); lineEnd(); }

  void clearWindow();                   // spaces in the background, cursor to (1, 1)
  void clearToLineEnd();                // from the cursor to the window's right edge

  const Cell& at(int column, int row) const;  // screen coordinates
  // Counts every change of the grid, so a device can tell whether to redraw.
  std::uint64_t generation() const { return generation_; }

  // Row `row` (1-25) as UTF-8 text, trailing blanks trimmed.
  std::string rowText(int row) const;
  // All 25 rows, each followed by "\n".
  std::string text() const;

 private:
  void scrollUp();
  void set(int column, int row, std::uint8_t code);

  std::array<Cell, std::size_t{kColumns} * kRows> cells_{};
  Rect window_{};
  int cursorColumn_ = 1, cursorRow_ = 1;
  int text_ = 7, background_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace console
