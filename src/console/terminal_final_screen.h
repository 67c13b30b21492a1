// The last screen of the program as plain terminal output, for the terminal's
// normal screen once the terminal library has ended (it would otherwise vanish
// with the library's alternate screen).
#pragma once

#include <string>

#include "console/screen.h"
#include "console/terminal_colours.h"
#include "console/terminal_glyphs.h"

namespace console {

// Writes the 25 rows from column 1 of the current terminal row downwards, in
// SGR colours and the glyphs of `glyphs`, then resets the colours and puts the
// terminal cursor at the screen's cursor, so the shell continues there.
std::string finalScreenOutput(const Screen& screen, ColourDepth depth, const GlyphTable& glyphs);

}  // namespace console
