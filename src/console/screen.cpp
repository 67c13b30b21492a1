// The screen model: window rules, wrap-and-scroll writing and clearing on an 80 x 25 grid.
#include "console/screen.h"

#include "console/cp850.h"

namespace console {

namespace {

// Screen coordinates start at 1 and cells lie row after row: column 1 of row 2 is cell 80.
int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }

}  // namespace

Screen::Screen() = default;

// A rectangle that is off the screen or inverted is ignored whole, leaving the old window and
// cursor in place.
void Screen::setWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kColumns || bottom > kRows) return;
  if (left > right || top > bottom) return;
  window_ = Rect{left, top, right, bottom};
  cursorColumn_ = 1;
  cursorRow_ = 1;
}

// Positions count from the window's corner; one outside the window is ignored, not clamped.
void Screen::gotoXY(int column, int row) {
  if (column < 1 || row < 1 || column > window_.width() || row > window_.height()) return;
  cursorColumn_ = column;
  cursorRow_ = row;
}

void Screen::setTextColor(int colour) { text_ = colour & 0x0F; }
void Screen::setBackground(int colour) { background_ = colour & 0x07; }

// Takes window coordinates: with the window's left edge at 5, column 1 is screen column 5. The
// generation moves only when a cell really changes, so redrawing the same content leaves it alone.
void Screen::set(int column, int row, std::uint8_t code) {
  Cell cell{code, static_cast<std::uint8_t>(text_), static_cast<std::uint8_t>(background_)};
  Cell& target = cells_[index(window_.left + column - 1, window_.top + row - 1)];
  if (target == cell) return;
  target = cell;
  ++generation_;
}

void Screen::put(std::uint8_t code) {
  set(cursorColumn_, cursorRow_, code);
  // The wrap comes at once, not with the next character, so filling the window's last cell already
  // scrolls it.
  if (++cursorColumn_ > window_.width()) lineEnd();
}

void Screen::write(std::string_view cp850) {
  for (char c : cp850) put(static_cast<std::uint8_t>(c));
}

void Screen::lineEnd() {
  cursorColumn_ = 1;
  if (++cursorRow_ > window_.height()) {
    scrollUp();
    cursorRow_ = window_.height();
  }
}

// The window's top row is lost; a blank row in the current background comes in at the bottom.
void Screen::scrollUp() {
  // Going from the top down, each row is copied up before it is itself overwritten; a window of
  // one row is only blanked.
  for (int row = window_.top; row < window_.bottom; ++row)
    for (int column = window_.left; column <= window_.right; ++column) {
      Cell& target = cells_[index(column, row)];
      const Cell& below = cells_[index(column, row + 1)];
      if (target != below) {
        target = below;
        ++generation_;
      }
    }
  for (int column = 1; column <= window_.width(); ++column) set(column, window_.height(), ' ');
}

void Screen::clearWindow() {
  for (int row = 1; row <= window_.height(); ++row)
    for (int column = 1; column <= window_.width(); ++column) set(column, row, ' ');
  cursorColumn_ = 1;
  cursorRow_ = 1;
}

void Screen::clearToLineEnd() {
  // The cursor stays where it is.
  for (int column = cursorColumn_; column <= window_.width(); ++column) set(column, cursorRow_, ' ');
}

const Cell& Screen::at(int column, int row) const { return cells_[index(column, row)]; }

std::string Screen::rowText(int row) const {
  std::string codes;
  codes.reserve(kColumns);
  for (int column = 1; column <= kColumns; ++column) codes += static_cast<char>(at(column, row).code);
  std::string utf8 = cp850ToUtf8(codes);
  // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
  utf8.erase(utf8.find_last_not_of(' ') + 1);
  return utf8;
}

std::string Screen::text() const {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    out += rowText(row);
    out += '\n';
  }
  return out;
}

}  // namespace console
