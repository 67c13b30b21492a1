// PC colours on terminals with 16, 8 or no colours, and their SGR form.
#include <gtest/gtest.h>

#include "console/terminal_colours.h"

using console::CellLook;
using console::ColourDepth;

namespace {

// The text and background are PC colour numbers, while expected holds terminal numbers, followed
// by the bold and reverse flags.
struct LookCase {
  const char* name;
  ColourDepth depth;
  int text, background;
  CellLook expected;
};

}  // namespace

// A depth is a step, not a count: 256 colours still give sixteen, and 2 give none. A false first
// argument outweighs any numbers, and 8 colours with a last argument of 0 are not enough either.
TEST(TerminalColours, DepthFollowsWhatTheTerminalOffers) {
  EXPECT_EQ(console::colourDepthFor(true, 256, 65536), ColourDepth::sixteen);
  EXPECT_EQ(console::colourDepthFor(true, 16, 256), ColourDepth::sixteen);
  EXPECT_EQ(console::colourDepthFor(true, 8, 64), ColourDepth::eight);
  EXPECT_EQ(console::colourDepthFor(false, 256, 65536), ColourDepth::none);
  EXPECT_EQ(console::colourDepthFor(true, 2, 2), ColourDepth::none);
  EXPECT_EQ(console::colourDepthFor(true, 8, 0), ColourDepth::none);
}

// PC and terminal numbers swap the red and blue bits, so 1 becomes 4, 3 becomes 6, and 2, 5 and 7
// stay. Bright colours keep their 8 at sixteen: 11 is 8 + 3 and becomes 8 + 6 = 14. At eight the 8
// turns into bold, so 14 gives 3 with bold. With no colours the pair stays 7 on 0; bright text is
// bold, and a cyan background is shown by reverse while a blue one is not.
TEST(TerminalColours, PcColoursMapToTerminalColours) {
  // Terminal numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  const LookCase cases[] = {
      {"light grey on black", ColourDepth::sixteen, 7, 0, {7, 0, false, false}},
      {"white on blue", ColourDepth::sixteen, 15, 1, {15, 4, false, false}},
      {"blue on cyan", ColourDepth::sixteen, 1, 3, {4, 6, false, false}},
      {"green on blue", ColourDepth::sixteen, 2, 1, {2, 4, false, false}},
      {"light cyan on blue", ColourDepth::sixteen, 11, 1, {14, 4, false, false}},
      {"yellow on blue", ColourDepth::sixteen, 14, 1, {11, 4, false, false}},
      {"red on brown", ColourDepth::sixteen, 4, 6, {1, 3, false, false}},
      {"magenta on light grey", ColourDepth::sixteen, 5, 7, {5, 7, false, false}},
      {"dark grey on green", ColourDepth::sixteen, 8, 2, {8, 2, false, false}},
      {"8: white on blue is bold white", ColourDepth::eight, 15, 1, {7, 4, true, false}},
      {"8: yellow is bold brown", ColourDepth::eight, 14, 1, {3, 4, true, false}},
      {"8: light grey stays plain", ColourDepth::eight, 7, 0, {7, 0, false, false}},
      {"8: light cyan is bold cyan", ColourDepth::eight, 11, 1, {6, 4, true, false}},
      {"none: white on blue is bold", ColourDepth::none, 15, 1, {7, 0, true, false}},
      {"none: white on cyan is bold reverse", ColourDepth::none, 15, 3, {7, 0, true, true}},
      {"none: blue on cyan is reverse", ColourDepth::none, 1, 3, {7, 0, false, true}},
      {"none: light grey on black is plain", ColourDepth::none, 7, 0, {7, 0, false, false}},
  };
  for (const LookCase& c : cases) EXPECT_EQ(console::cellLook(c.depth, c.text, c.background), c.expected) << c.name;
}

// Each sequence starts with 0, which clears the previous look, so it does not depend on what was
// written before. Bright text counts from 90 (15 gives 90 + 7 = 97), plain text from 30 and
// backgrounds from 40. Bold adds 1 and reverse adds 7; without colours no colour number may
// appear.
TEST(TerminalColours, SgrSequencesSetTheWholeLook) {
  EXPECT_EQ(console::sgrFor({15, 4, false, false}, ColourDepth::sixteen), "\x1b[0;97;44m");
  EXPECT_EQ(console::sgrFor({4, 6, false, false}, ColourDepth::sixteen), "\x1b[0;34;46m");
  EXPECT_EQ(console::sgrFor({7, 4, true, false}, ColourDepth::eight), "\x1b[0;1;37;44m");
  EXPECT_EQ(console::sgrFor({7, 0, true, true}, ColourDepth::none), "\x1b[0;1;7m");
  EXPECT_EQ(console::sgrFor({7, 0, false, false}, ColourDepth::none), "\x1b[0m");
}
