// PC screen colours as terminal colours, for terminals with 16, 8 or no colours.
#pragma once

#include <string>

namespace console {

enum class ColourDepth {
  none,     // no colours: bright text in bold, light backgrounds in reverse video
  eight,    // eight colours: bright text colours 8-15 in bold
  sixteen,  // sixteen colours: bright text colours drawn as themselves
};

ColourDepth colourDepthFor(bool hasColours, int colours, int colourPairs);

// How one cell's colours are drawn. Colour numbers are the terminal's
// (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white,
// 8-15 their bright forms), the order of curses and of SGR sequences.
struct CellLook {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

// `text` is a PC text colour 0-15, `background` a PC background colour 0-7.
CellLook cellLook(ColourDepth depth, int text, int background);

// The SGR sequence that sets a look from scratch ("\x1b[0;...m").
std::string sgrFor(const CellLook& look, ColourDepth depth);

}  // namespace console
