// The main menu, the Clima menu and the closing screen, run as the user would.
#include <gtest/gtest.h>

#include "support/scripted_session.h"

using testsupport::ScriptedSession;
using testsupport::matchesGolden;

namespace {

// Types whole key strings into scripted sessions and compares the screens written with golden
// files, mostly together with the exit status. Each run gets a session of its own, so nothing
// carries over from one to the next. A run whose keys end before Sair is chosen is expected to
// stop with the status below instead of 0.
constexpr int kInputExhausted = 3;

}  // namespace

TEST(MainMenuScreen, ShowsTitleMenuAndHeader) {
  ScriptedSession session;
  auto run = session.run("");
  EXPECT_EQ(run.exitStatus, kInputExhausted);
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_TRUE(matchesGolden(run.screens[0], "app", "main_menu"));
}

TEST(MainMenuScreen, IgnoresKeysThatAreNoOption) {
  const std::string ignored[] = {"0", "6", "7", "8", "9", "a", "Z", "\r", "\x1b", "\t", " ",
                                 testsupport::kF1, testsupport::kF10, testsupport::kUpArrow};
  // One session for each key, so that no key can hide or cause the effect of another.
  for (const std::string& keys : ignored) {
    ScriptedSession session;
    auto run = session.run(keys);
    EXPECT_EQ(run.exitStatus, kInputExhausted);
    // Nothing changed on screen: the menu was written once and still waits.
    ASSERT_EQ(run.screens.size(), 1u) << "key " << int(static_cast<unsigned char>(keys[0]));
    EXPECT_TRUE(matchesGolden(run.screens[0], "app", "main_menu"));
  }
}

TEST(ClimaMenu, RoundTripBringsBackTheMainMenu) {
  ScriptedSession session;
  // The 1 opens the Clima menu and the 4 leaves it, which makes three screens: main, Clima, main.
  auto run = session.run("14");
  EXPECT_EQ(run.exitStatus, kInputExhausted);
  ASSERT_EQ(run.screens.size(), 3u);
  EXPECT_TRUE(matchesGolden(run.screens[0], "app", "main_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[1], "app", "clima_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[2], "app", "main_menu"));
}

TEST(ClimaMenu, TakesOnlyDigitsOneToFour) {
  ScriptedSession session;
  // After the 1, nine keys follow that must do nothing, among them 5, which would end the program
  // in the main menu. Had one of them redrawn or opened anything, there would be more than the
  // three screens of the plain round trip.
  auto run = session.run("1" "0" "5" "6" "7" "8" "9" "x" "\r" + testsupport::kF1 + "4");
  ASSERT_EQ(run.screens.size(), 3u);
  EXPECT_TRUE(matchesGolden(run.screens[1], "app", "clima_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[2], "app", "main_menu"));
}

TEST(ClimaMenu, EveryOperationReturnsToTheClimaMenu) {
  ScriptedSession session;
  // "Arquiva Dados", "Relatório Geral" and "Inicia Arquivo" end on an empty location.
  auto run = session.run("1" "1\r" "2\r" "3\r" "4");
  // Four showings are due: one when the first 1 opens the menu, and one after each of the three
  // operations. The last 4 then leads to the main menu.
  int climaMenus = 0;
  for (const std::string& screen : run.screens) climaMenus += matchesGolden(screen, "app", "clima_menu") ? 1 : 0;
  EXPECT_EQ(climaMenus, 4);
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu"));
}

TEST(ClosingScreen, SairShowsItAndEndsWithStatusZero) {
  ScriptedSession session;
  auto run = session.run("5");
  EXPECT_EQ(run.exitStatus, 0);
  ASSERT_EQ(run.screens.size(), 2u);
  EXPECT_TRUE(matchesGolden(run.screens[1], "app", "closing_screen"));
  EXPECT_EQ(run.errors, "");
}

TEST(ClosingScreen, KeysAfterSairAreNotRead) {
  ScriptedSession session;
  // The four digits are left over on purpose: if they were taken as menu keys, the closing screen
  // would not be the last one.
  auto run = session.run("5" "1234");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "closing_screen"));
}

TEST(ScriptedOutput, HoldsOnlyPrintableTextWhateverIsTyped) {
  ScriptedSession session;
  // The length is given by hand and must follow any change to the keys: ten bytes up to \x01,
  // seven from the 1 to the second \a, then 4 and 5 make 19. The literal is split after \x01
  // because a hex escape would take the 1 as another of its digits.
  auto run = session.run(std::string("\x1b[2J\a\r\x0c\x10\x7f\x01" "1\x1b]0;x\a" "4" "5", 19));
  EXPECT_EQ(run.exitStatus, 0);
  std::string_view out = run.output;
  std::size_t pos = 0;
  while (pos < out.size()) {
    std::size_t end = out.find('\n', pos);
    // This has to stop the test: with npos, end + 1 wraps to 0 and the loop would start over
    // without end.
    ASSERT_NE(end, std::string_view::npos) << "output ends inside a line";
    std::string_view line = out.substr(pos, end - pos);
    // A form feed may only stand alone on its line; inside other text it fails the check as a
    // control byte.
    if (line != "\f") {
      // Unsigned, because accented CP850 letters lie above 0x7f and would be negative in a signed
      // char.
      for (unsigned char c : line) EXPECT_GE(c, 0x20) << "control byte " << int(c);
    }
    pos = end + 1;
  }
}

TEST(ScriptedOutput, PrintKeyWritesThePrintFileBesideTheStationFiles) {
  ScriptedSession session;
  // Split so that the 5 is a key of its own and not part of the hex escape.
  auto run = session.run("\x10" "5");
  EXPECT_EQ(run.exitStatus, 0);
  ASSERT_TRUE(session.hasFile("solanta-impressao.txt"));
  // The print key comes while the main menu is up, so the file must equal the first screen byte
  // for byte.
  EXPECT_EQ(session.readFile("solanta-impressao.txt"), run.screens.at(0));
}
