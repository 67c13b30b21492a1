// "Ver Configuraçäo" and "Altera Configuraçäo" run as the user would, through the main menu.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_session.h"

using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

// The exit status of a run whose scripted keys end while the program still waits for one. These
// scripts never leave the main menu by its own exit, so this is the normal end here and not a
// failure.
constexpr int kInputExhausted = 3;

// Ten values as typed in "Altera Configuraçäo" (main menu "3"), and the line they give.
const std::string kTypedSite = "3" "10\r" "0.23\r" "-20.5\r" "335\r" "-51.4\r" "0.25\r" ".5\r" "100\r" "1\r" "1\r";
// Each value takes 18 columns with ten decimals in the exponent, however it was typed: ".5" is
// stored as 5.0000000000E-01.
const std::string kTypedSiteLine =
    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
    "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00  1.0000000000E+00\r\n";

// A hand-made file in another spacing, so a rewrite would show.
const std::string kHandMade = "1000 0.2 -0.001 12.5 -47 0.3 0.45 80 1.1 0.9\r\n";

// The text of a screen row inside the outer frame (screen columns 3 to 78), trailing blanks
// trimmed: what the work window shows on that row.
std::string workRow(const std::string& screen, int row) {
  // The frame character takes three bytes in UTF-8, so the offsets below use its size and not 1.
  const std::string frame = "║";
  std::string text = screenRow(screen, row);
  // The length test also keeps the subtraction below from wrapping: a row needs at least 1 + 2 * 3
  // = 7 bytes, the leading blank and both frame characters. Any other row comes back marked, so
  // that a failed comparison shows what was there.
  if (text.rfind(" " + frame, 0) != 0 || text.size() < 1 + 2 * frame.size()) return "(no frame) " + text;
  text = text.substr(1 + frame.size(), text.size() - 1 - 2 * frame.size());
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is the
  // empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

// The old file has the same number of values in another spacing. Comparing bytes therefore shows
// both that it was replaced and that the new line has the fixed layout.
TEST(EditSiteConfig, TenTypedValuesReplaceTheFileWithOneLine) {
  ScriptedSession session;
  session.writeFile("Config.agm", kHandMade);
  auto run = session.run(kTypedSite);
  EXPECT_EQ(run.exitStatus, kInputExhausted);
  EXPECT_EQ(session.readFile("Config.agm"), kTypedSiteLine);
  // Ten values of 18 columns and CR LF: 10 * 18 + 2 = 182.
  EXPECT_EQ(kTypedSiteLine.size(), 182u);
  // No confirmation and no wait: the main menu follows at once.
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu"));
}

TEST(EditSiteConfig, LabelsStandOnRowsSixToFifteenWithEmptyFields) {
  ScriptedSession session;
  // Dropping the final "1\r" leaves nine values entered. No file may exist yet, because nothing is
  // stored before the tenth value is in.
  auto run = session.run(kTypedSite.substr(0, kTypedSite.size() - 2));  // the tenth field still open
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "config_screens", "edit_screen"));
  EXPECT_FALSE(session.hasFile("Config.agm"));
}

// An empty field cancels the whole edit, even at the tenth after nine good values, and a malformed
// value does the same. The last case types 1 followed by 39 zeros, which is 1e39.
TEST(EditSiteConfig, CancelOrMalformedValueLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"Enter on the first field", "3" "\r"},
      {"Enter on the tenth field", "3" "1\r2\r3\r4\r5\r6\r7\r8\r9\r" "\r"},
      {"1.2.3 in the fifth field", "3" "10\r0.23\r-20.5\r335\r" "1.2.3\r"},
      {"a lone minus sign", "3" "-\r"},
      {"a value above the real range", "3" "10\r" "1" + std::string(39, '0') + "\r"},
  };
  for (const Case& c : cases) {
    // Run with and without a file, since a cancelled edit must neither change the old one nor
    // create a new one.
    for (bool existing : {true, false}) {
      ScriptedSession session;
      if (existing) session.writeFile("Config.agm", kHandMade);
      auto run = session.run(c.keys);
      EXPECT_EQ(run.exitStatus, kInputExhausted) << c.what;
      if (existing)
        EXPECT_EQ(session.readFile("Config.agm"), kHandMade) << c.what;
      else
        EXPECT_FALSE(session.hasFile("Config.agm")) << c.what;
      EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu")) << c.what;
    }
  }
}

// The "2" after the tenth Enter is read by the main menu, so one script stores the site and then
// views it. The values shown come from the stored line: ".5" appears as 0.50.
TEST(ViewSiteConfig, ShowsWhatTheEditStoredFetchWithoutDecimals) {
  ScriptedSession session;
  auto run = session.run(kTypedSite + "2");
  EXPECT_EQ(run.exitStatus, kInputExhausted);
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "config_screens", "view_typed_site"));
  const char* const rows[] = {"",
                              "    Bordadura TCA (1,10,100,1000): 10",
                              "    Albedo: 0.23",
                              "    Latitude : -20.50",
                              "    Altitude : 335.00",
                              "    Longitude: -51.40",
                              "    Coeficiente A: 0.25",
                              "    Coeficiente B: 0.50",
                              "    CAD: 100.00",
                              "    Coefic. de Correçäo C de Penman : 1.00",
                              "    Coefic. de Correçäo C de Radiaçäo Solar : 1.00",
                              "",
                              "",
                              "    Pressione <Esc> para voltar"};
  // The list counts from 0 and the window from 1, and window row 1 is screen row 4: row 2 compares
  // rows[1] with screen row 5.
  for (int row = 1; row <= 14; ++row)  // work-window rows, screen rows 4 to 17
    EXPECT_EQ(workRow(run.lastScreen(), row + 3), rows[row - 1]) << "work-window row " << row;
}

TEST(ViewSiteConfig, ShowsTheFirstLineOnlyAndTheSignOfANegativeZero) {
  ScriptedSession session;
  session.writeFile("Config.agm", kHandMade + "1 2 3 4 5 6 7 8 9 10\r\n");
  auto run = session.run("2");
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "config_screens", "view_first_line"));
  EXPECT_EQ(workRow(run.lastScreen(), 5), "    Bordadura TCA (1,10,100,1000): 1000");
  EXPECT_EQ(workRow(run.lastScreen(), 7), "    Latitude : -0.00");
}

// "1" and "3" are also main menu options. The view has to consume the key; if it reached the menu,
// another screen would follow the three expected here: menu, view, menu.
TEST(ViewSiteConfig, AnyKeyReturnsToTheMainMenuWithoutChoosingAnOption) {
  for (const std::string keys : {"1", "\x1b", "3"}) {
    ScriptedSession session;
    session.writeFile("Config.agm", kTypedSiteLine);
    auto run = session.run("2" + keys);
    EXPECT_EQ(run.exitStatus, kInputExhausted) << keys;
    // ASSERT and not EXPECT, because the next lines index the screens.
    ASSERT_EQ(run.screens.size(), 3u) << keys;
    EXPECT_TRUE(matchesGolden(run.screens[1], "config_screens", "view_typed_site")) << keys;
    EXPECT_TRUE(matchesGolden(run.screens[2], "app", "main_menu")) << keys;
  }
}

TEST(ViewSiteConfig, MissingFileSaysHowToCreateIt) {
  ScriptedSession session;
  auto run = session.run("2" "1");
  ASSERT_EQ(run.screens.size(), 3u);
  EXPECT_TRUE(matchesGolden(run.screens[1], "config_screens", "view_missing"));
  EXPECT_TRUE(matchesGolden(run.screens[2], "app", "main_menu"));
  EXPECT_FALSE(session.hasFile("Config.agm"));
}

// A record may run over several lines, so the second case expects the line of the bad token, 2,
// and not the line where the record starts. "0,23" fails because a decimal comma does not make a
// number.
TEST(ViewSiteConfig, DamagedOrUnreadableFileSaysWhyAndShowsNoValues) {
  struct Case {
    const char* what;
    std::string content;  // empty: a directory of that name
    std::string reason;   // work-window row 3
  };
  const Case cases[] = {
      {"a token that is not a number", "10 0,23 -20.5 335 -51.4 0.25 0.5 100 1 1\r\n",
       "    Config.agm, linha 1: número inválido \"0,23\""},
      {"a bad token on the second line of the first record", "10 0.23 -20.5\r\n335 x\r\n",
       "    Config.agm, linha 2: número inválido \"x\""},
      {"a directory", "", "    Config.agm: é um diretório"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    if (c.content.empty())
      std::filesystem::create_directory(session.dir() / "Config.agm");
    else
      session.writeFile("Config.agm", c.content);
    auto run = session.run("2");
    const std::string& screen = run.lastScreen();
    EXPECT_EQ(workRow(screen, 5), "    Arquivo Config.agm inexistente ou danificado!") << c.what;
    EXPECT_EQ(workRow(screen, 6), c.reason) << c.what;
    EXPECT_EQ(workRow(screen, 8), "    Use a opçäo 3. Altera Configuraçäo para criá-lo.") << c.what;
    EXPECT_EQ(workRow(screen, 17), "    Pressione <Esc> para voltar") << c.what;
    // "Bordadura" labels the first value, so its absence shows that the values before the bad
    // token were not displayed either.
    EXPECT_EQ(screen.find("Bordadura"), std::string::npos) << c.what;
    // The directory case has no bytes to compare.
    if (c.content.empty()) continue;
    EXPECT_EQ(session.readFile("Config.agm"), c.content) << c.what;
  }
  ScriptedSession session;
  session.writeFile("Config.agm", "10 0.23 abc 335 -51.4 0.25 0.5 100 1 1\r\n");
  EXPECT_TRUE(matchesGolden(session.run("2").lastScreen(), "config_screens", "view_damaged"));
}

// The extra "1" dismisses the error message. That makes the message the last screen but one and
// the main menu the last.
TEST(EditSiteConfig, ASaveThatFailsSaysSoAndAKeyReturnsToTheMainMenu) {
  ScriptedSession session;
  std::filesystem::create_directory(session.dir() / "Config.agm");  // nothing can replace it
  auto run = session.run(kTypedSite + "1");
  // Guards the size() - 2 below, which would wrap around with fewer than two screens.
  ASSERT_GE(run.screens.size(), 2u);
  const std::string& message = run.screens[run.screens.size() - 2];
  EXPECT_EQ(workRow(message, 17), "   Erro ao gravar Config.agm: é um diretório");
  EXPECT_EQ(workRow(message, 19), "   Pressione <Esc> para voltar");
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu"));
  EXPECT_TRUE(std::filesystem::is_directory(session.dir() / "Config.agm"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session.dir()), {}), 1);  // no temporary left
}
