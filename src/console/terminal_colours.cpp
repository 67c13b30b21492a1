// PC colour numbers to terminal colours and SGR sequences.
#include "console/terminal_colours.h"

namespace console {
namespace {

// PC order (black, blue, green, cyan, red, magenta, brown, light grey) to the
// terminal's order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kTerminalColourOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Light PC backgrounds (cyan, brown, light grey) stand out in reverse video
// on a terminal without colours; the dark ones are drawn as the terminal's own.
bool isLightBackground(int background) { return background == 3 || background == 6 || background == 7; }

}  // namespace

ColourDepth colourDepthFor(bool hasColours, int colours, int colourPairs) {
  if (!hasColours || colours < 8 || colourPairs < 2) return ColourDepth::none;
  return colours >= 16 ? ColourDepth::sixteen : ColourDepth::eight;
}

CellLook cellLook(ColourDepth depth, int text, int background) {
  text &= 15;
  background &= 7;
  bool bright = text >= 8;
  CellLook look;
  switch (depth) {
    case ColourDepth::sixteen:
      look.foreground = kTerminalColourOfPc[text & 7] + (bright ? 8 : 0);
      look.background = kTerminalColourOfPc[background];
      break;
    case ColourDepth::eight:
      look.foreground = kTerminalColourOfPc[text & 7];
      look.background = kTerminalColourOfPc[background];
      look.bold = bright;
      break;
    case ColourDepth::none:
      look.bold = bright;
      look.reverse = isLightBackground(background);
      break;
  }
  return look;
}

std::string sgrFor(const CellLook& look, ColourDepth depth) {
  std::string sgr = "\x1b[0";
  if (look.bold) sgr += ";1";
  if (look.reverse) sgr += ";7";
  if (depth != ColourDepth::none) {
    int foreground = look.foreground < 8 ? 30 + look.foreground : 90 + look.foreground - 8;
    sgr += ";" + std::to_string(foreground) + ";" + std::to_string(40 + look.background);
  }
  return sgr + "m";
}

}  // namespace console
