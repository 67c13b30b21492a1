// Menu screens in-process: colours of the regions, the choice and its echo,
// typed-ahead keys, and the closing screen's final state.
#include <gtest/gtest.h>

#include "app/closing_screen.h"
#include "app/main_menu.h"
#include "console/console.h"
#include "console/cp850.h"
#include "kit/menu_screen.h"
#include "kit/screen_kit.h"
#include "support/fake_device.h"

using console::Console;
using testsupport::FakeDevice;

namespace {

// The text and background colour of one cell, held together so a check can name the half it means.
struct Colours {
  int text, background;
};

// Takes screen coordinates counted from 1, whatever window is current. The cursor checks below use
// window coordinates instead, so the same cell can carry two different row numbers.
Colours colours(const Console& con, int column, int row) {
  const auto& cell = con.screen().at(column, row);
  return {cell.text, cell.background};
}

// A failed ASSERT leaves only this helper, at the first wrong column. The test that called it goes
// on to its next check.
void expectRowBackground(const Console& con, int row, int background) {
  for (int c = 1; c <= 80; ++c) ASSERT_EQ(con.screen().at(c, row).background, background) << c << "," << row;
}

}  // namespace

// "old" is written first so that the bar has something to clear. The 17 leading blanks, "SOLANTA"
// and one blank make up the 25 white columns, and blue starts at the dash in column 26.
TEST(TitleBar, TextsInWhiteAndBlueOnCyanEndingAtColumn65) {
  FakeDevice device;
  Console con(device);
  con.write("old");
  kit::showTitleBar(con);
  EXPECT_EQ(con.screen().rowText(1), "                 SOLANTA - Balanço Hídrico Vila Taruvena │ DELVO");
  expectRowBackground(con, 1, kit::kCyan);
  for (int c = 1; c <= 25; ++c) EXPECT_EQ(colours(con, c, 1).text, kit::kWhite) << c;
  for (int c = 26; c <= 65; ++c) EXPECT_EQ(colours(con, c, 1).text, kit::kBlue) << c;
  // The last letter stands in column 64. The bar writes one more blank, which the row text above
  // does not show, so its cell is checked by itself.
  EXPECT_EQ(con.screen().at(65, 1).code, ' ');
  EXPECT_EQ(con.screen().window(), kit::kTitleBar);
  EXPECT_EQ(con.screen().textColor(), kit::kWhite);
  for (int r = 2; r <= 25; ++r) expectRowBackground(con, r, kit::kBlack);
}

// The whole screen is made blue before the menu area becomes current. Black rows 3 to 23 between
// blue rows 2 and 24 then show that the clearing follows the caller's window and not the full
// screen.
TEST(TitleBar, ClearsTheWindowTheCallerLeftCurrent) {
  FakeDevice device;
  Console con(device);
  con.textBackground(kit::kBlue);
  con.clearWindow();
  kit::openWindow(con, kit::kMenuArea);
  kit::showTitleBar(con);
  expectRowBackground(con, 2, kit::kBlue);  // outside the cleared window
  for (int r = 3; r <= 23; ++r) expectRowBackground(con, r, kit::kBlack);
  expectRowBackground(con, 24, kit::kBlue);
}

TEST(MenuScreen, RegionColoursPromptAndEcho) {
  FakeDevice device("2");
  Console con(device);
  kit::showTitleBar(con);
  EXPECT_EQ(kit::showMenuScreen(con, kit::kMainMenu), 2);
  expectRowBackground(con, 2, kit::kBlack);
  for (int r = 3; r <= 23; ++r) expectRowBackground(con, r, kit::kBlue);
  expectRowBackground(con, 24, kit::kBlack);
  expectRowBackground(con, 25, kit::kCyan);
  EXPECT_EQ(colours(con, 2, 25).text, kit::kWhite);
  EXPECT_EQ(colours(con, 2, 3).text, kit::kWhite);    // outer frame
  EXPECT_EQ(colours(con, 18, 5).text, kit::kWhite);   // options box
  EXPECT_EQ(colours(con, 20, 10).text, kit::kWhite);  // "2. Ver Configuraçäo"
  EXPECT_EQ(colours(con, 48, 19).text, kit::kWhite);  // prompt box
  // The prompt and the echoed digit share one colour: the digit lands in column 67, the last of
  // these 18.
  for (int c = 50; c <= 67; ++c) EXPECT_EQ(colours(con, c, 20).text, kit::kYellow) << c;
  EXPECT_EQ(con.screen().at(67, 20).code, '2');
  // Left with the menu area current, yellow on blue, the cursor behind the digit.
  EXPECT_EQ(con.screen().window(), kit::kMenuArea);
  // The menu area begins at screen row 3, so row 18 within it is screen row 20, where the digit
  // was echoed in column 67.
  EXPECT_EQ(con.screen().textColor(), kit::kYellow);
  EXPECT_EQ(con.screen().background(), kit::kBlue);
  EXPECT_EQ(con.whereX(), 68);
  EXPECT_EQ(con.whereY(), 18);
  EXPECT_EQ(device.pauses, std::vector<int>{50});
}

// The script puts wrong keys before the one right one. For the six ETo methods it is "0", "7",
// "9", "x", Enter, Esc and then "6". This works for menus of up to eight options, since with nine
// the "9" would itself be a choice.
TEST(MenuScreen, EachMenuTakesExactlyItsDigits) {
  const kit::MenuScreen* menus[] = {&kit::kMainMenu, &kit::kClimaMenu, &kit::kBalanceModeMenu,
                                      &kit::kEtoMethodMenu, &kit::kStepMenu};
  for (const kit::MenuScreen* menu : menus) {
    int n = static_cast<int>(menu->options.size());
    std::string keys = "0" + std::string(1, static_cast<char>('1' + n)) + "9x\r\x1b" + std::string(1, static_cast<char>('0' + n));
    FakeDevice device(keys);
    Console con(device);
    EXPECT_EQ(kit::showMenuScreen(con, *menu), n);
    // An empty script shows that the refused keys were read and dropped one by one, and that the
    // last digit was the one taken.
    EXPECT_EQ(device.keysLeft(), 0u);
  }
}

TEST(MenuScreen, OptionsStandThreeRowsApart) {
  FakeDevice device("6");
  Console con(device);
  kit::showMenuScreen(con, kit::kEtoMethodMenu);
  const char* rows[] = {"1. ETo Penman", "2. ETo Tanque Classe A", "3. ETo Radiaçäo Solar",
                        "4. ETo Hargreaves", "5. ETo Linacre", "6. Sair"};
  for (int k = 0; k < 6; ++k) {
    // In code page 850 each character is one byte, so byte i of the expected text can be compared
    // with the cell i columns to the right of column 20.
    std::string expected = console::cp(rows[k]);
    std::string shown;
    // Option k stands on menu-area row 4 + 3k, and 2 more gives the screen row: 6 for the first
    // option, 21 for the sixth.
    for (std::size_t i = 0; i < expected.size(); ++i)
      shown += static_cast<char>(con.screen().at(20 + static_cast<int>(i), 4 + 3 * k + 2).code);
    EXPECT_EQ(shown, expected);
  }
}

// "3" is a valid choice here, so a menu that took the waiting key would return 3. Only that key is
// dropped; the "2" behind it is still read.
TEST(MenuScreen, KeyLeftUnreadByAMessageNeverChooses) {
  FakeDevice device("3" "2");
  Console con(device);
  con.waitForKey();  // a "Pressione <Esc>" message saw "3" and left it
  EXPECT_EQ(kit::showMenuScreen(con, kit::kMainMenu), 2);
}

// The length 4 is given because the text holds zero bytes. The "1" is written \x31 since "\01"
// would be read as a single octal escape. The codes 0, 59 and 0 are passed over, and 49 chooses
// option 1.
TEST(MenuScreen, SecondCodeOfAnExtendedKeyIsTestedLikeATypedCharacter) {
  FakeDevice device(std::string("\0;\0\x31", 4));  // F1 (59 ';'), then Alt-N (49 '1')
  Console con(device);
  EXPECT_EQ(kit::showMenuScreen(con, kit::kMainMenu), 1);
}

// The window starts at row 22, so cursor position 1, 1 is the first cell of that row. The title
// bar drawn beforehand must keep its cyan row.
TEST(ClosingScreen, LeavesRows22To25LightGreyOnBlackWithTheCursorThere) {
  FakeDevice device;
  Console con(device);
  kit::showTitleBar(con);
  app::showClosingScreen(con);
  EXPECT_EQ(con.screen().window(), (console::Rect{1, 22, 80, 25}));
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 1);
  EXPECT_EQ(con.screen().textColor(), kit::kLightGrey);
  EXPECT_EQ(con.screen().background(), kit::kBlack);
  expectRowBackground(con, 1, kit::kCyan);
  for (int r : {2, 3, 22, 23, 24, 25}) expectRowBackground(con, r, kit::kBlack);
  // The blue panel covers columns 6 to 75. The black cells at 5 and 76 pin down its two edges.
  for (int r = 4; r <= 21; ++r) {
    EXPECT_EQ(con.screen().at(5, r).background, kit::kBlack);
    for (int c = 6; c <= 75; ++c) ASSERT_EQ(colours(con, c, r).background, kit::kBlue) << c << "," << r;
    EXPECT_EQ(con.screen().at(76, r).background, kit::kBlack);
  }
  EXPECT_EQ(colours(con, 17, 6).text, kit::kWhite);
}

// "1" opens the Clima menu, "4" leaves it and "5" leaves the main menu. Had "4" ended the outer
// loop too, "5" would remain unread. The three pauses are one for each accepted choice.
TEST(MainMenu, FiveEndsTheLoopAfterTheChoicesBeforeIt) {
  FakeDevice device("1" "4" "5");
  Console con(device);
  app::SessionState session;
  app::runMainMenu(con, session);  // returns: "5" ended it, the Clima menu's "4" did not
  EXPECT_EQ(device.keysLeft(), 0u);
  EXPECT_EQ(device.pauses.size(), 3u);
}
