// Renders the screen model as SGR-coloured text rows for the normal screen.
#include "console/terminal_final_screen.h"

#include <algorithm>

namespace console {

std::string finalScreenOutput(const Screen& screen, ColourDepth depth, const GlyphTable& glyphs) {
  const std::string reset = "\x1b[0m";
  std::string out = "\r";
  for (int row = 1; row <= kRows; ++row) {
    // Clear the terminal row first: clearing after the 80th column would, on
    // many terminals, erase that column too.
    out += reset + "\x1b[K";
    bool haveLook = false;
    CellLook current;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      CellLook look = cellLook(depth, cell.text, cell.background);
      if (!haveLook || look != current) out += sgrFor(look, depth);
      haveLook = true;
      current = look;
      out += utf8Of(glyphs[cell.code]);
    }
    out += reset;
    if (row < kRows) out += "\r\n";
  }
  Rect window = screen.window();
  int cursorRow = std::clamp(window.top + screen.cursorRow() - 1, 1, kRows);
  int cursorColumn = std::clamp(window.left + screen.cursorColumn() - 1, 1, kColumns);
  out += "\r";
  if (cursorRow < kRows) out += "\x1b[" + std::to_string(kRows - cursorRow) + "A";
  if (cursorColumn > 1) out += "\x1b[" + std::to_string(cursorColumn - 1) + "C";
  return out;
}

}  // namespace console
