// The screen kit in-process: frames, the message area, the numeric field, yes/no answers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "console/console.h"
#include "kit/screen_kit.h"
#include "support/fake_device.h"

using console::Console;
using console::Rect;
using testsupport::FakeDevice;

namespace {

const std::string kLeft = std::string("\0K", 2);  // left arrow

// A dialog screen with the work window current and the cursor where a field would start.
struct Dialog {
  explicit Dialog(std::string_view keys) : device(keys), con(device) {
    con.setWindow(1, 3, 80, 23);
    con.textBackground(kit::kBlue);
    con.clearWindow();
    kit::openWindow(con, kit::kWorkWindow);
    con.textColor(kit::kWhite);
    con.gotoXY(20, 5);
  }
  std::string field() const {  // the 11 cells at screen columns 22-32 of row 8
    std::string s;
    for (int c = 22; c <= 32; ++c) s += static_cast<char>(con.screen().at(c, 8).code);
    return s;
  }
  // The field as the dialogs take it: the value only when one was given.
  void read(bool reading = false) {
    const std::optional<double> got = reading ? kit::readReading(con) : kit::readNumber(con);
    accepted = got.has_value();
    if (got) value = *got;
  }
  FakeDevice device;
  Console con;
  double value = -99;
  bool accepted = true;
};

std::string pad(std::string s) { return s.append(11 - s.size(), ' '); }

}  // namespace

TEST(ReadNumber, OutcomesAndTheWindowLeftCurrent) {
  struct Case {
    std::string keys;
    double value;
    bool accepted;
    std::string shown;  // the field after the entry
  };
  const Case cases[] = {
      {"12.5\r", 12.5, true, "12.5"},
      {"\r", -99, false, ""},
      {"1\b\r", -99, false, ""},               // as if nothing was typed
      {"1" + kLeft + "\r", -99, false, ""},
      {"\b" + kLeft + "7\r", 7, true, "7"},    // erasing an empty field does nothing
      {".\r", 0, true, "."},
      {"-\r", -99, false, "-"},               // malformed: refused, no value given
      {"1.2.3\r", -99, false, "1.2.3"},
      {"--1\r", -99, false, "--1"},
      {"4a\x1b\tK;" + std::string("\0;", 2) + "2\r", 42, true, "42"},  // ignored keys, Esc included
      {"12" + kLeft + "3\r", 13, true, "13"},
      {"-3.5\b\b\r", -3, true, "-3"},
      {"6,2\r", 6.2, true, "6,2"},            // the decimal comma, echoed as typed
      {"-,5\r", -0.5, true, "-,5"},
      {"1,2.3\r", -99, false, "1,2.3"},
      {"1,2,3\r", -99, false, "1,2,3"},
  };
  for (const Case& c : cases) {
    Dialog d(c.keys);
    d.read();
    EXPECT_EQ(d.value, c.value) << c.keys;
    EXPECT_EQ(d.accepted, c.accepted) << c.keys;
    EXPECT_EQ(d.field(), pad(c.shown)) << c.keys;
    if (c.accepted) {
      EXPECT_EQ(d.con.screen().window(), kit::kWorkWindow) << c.keys;
      EXPECT_EQ(d.con.whereX(), 1) << c.keys;
      EXPECT_EQ(d.con.whereY(), 6) << c.keys;
    } else {
      EXPECT_EQ(d.con.screen().window(), (Rect{22, 8, 32, 8})) << c.keys;
      EXPECT_EQ(d.con.whereX(), static_cast<int>(c.shown.size()) + 1) << c.keys;
    }
    EXPECT_EQ(d.device.keysLeft(), 0u) << c.keys;
  }
}

TEST(ReadNumber, EchoesInTheCallersColoursAndLeavesTheFieldUncleared) {
  Dialog d("7\r");
  d.con.write("abcdefghijklm");  // old text where the field will be
  d.con.gotoXY(20, 5);
  d.con.textColor(kit::kLightCyan);
  d.read();
  EXPECT_EQ(d.field(), "7bcdefghijk");
  EXPECT_EQ(d.con.screen().at(22, 8).text, kit::kLightCyan);
  EXPECT_EQ(d.con.screen().at(22, 8).background, kit::kBlue);
}

TEST(ReadNumber, EleventhCharacterBlanksTheFieldYetAllAreConverted) {
  Dialog d("-22.123456");
  EXPECT_THROW(d.read(), console::InputExhausted);
  EXPECT_EQ(d.field(), "-22.123456 ");
  EXPECT_EQ(d.con.whereX(), 11);  // ten characters: the cursor on the last column

  Dialog e("-22.1234567\r");  // a latitude with seven decimals
  e.read();
  EXPECT_TRUE(e.accepted);
  EXPECT_DOUBLE_EQ(e.value, -22.1234567);
  EXPECT_EQ(e.field(), pad(""));
  EXPECT_EQ(e.con.screen().rowText(7), "");  // the scroll stays inside the one-row field
}

TEST(ReadNumber, LaterCharactersAppearFromTheFirstColumn) {
  Dialog d("123456789012\r");
  d.read();
  EXPECT_TRUE(d.accepted);
  EXPECT_EQ(d.value, 123456789012.0);
  EXPECT_EQ(d.field(), pad("2"));
  EXPECT_EQ(d.con.screen().rowText(9).find('2'), std::string::npos);  // nothing below the field
}

TEST(ReadNumber, BackspaceAtTheFirstColumnClearsTheRowAndStillErases) {
  Dialog d("12345678901234\b\b\b\b\r");
  d.read();
  EXPECT_TRUE(d.accepted);
  EXPECT_EQ(d.value, 1234567890.0);
  EXPECT_EQ(d.field(), pad(""));
}

TEST(ReadNumber, KeysTypedBeforeTheFieldOpensAreDiscarded) {
  Dialog d("9" "5\r");
  d.con.waitForKey();  // "9" typed while an earlier message waited
  d.read();
  EXPECT_EQ(d.value, 5);
  EXPECT_EQ(d.field(), pad("5"));
}

TEST(ReadNumber, WiderCallerWindowGetsTheWorkWindowBack) {
  FakeDevice device("3\r");
  Console con(device);
  con.setWindow(3, 4, 79, 20);
  con.gotoXY(40, 2);
  const std::optional<double> got = kit::readNumber(con);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 3);
  EXPECT_EQ(con.screen().window(), kit::kWorkWindow);
  EXPECT_EQ(con.whereY(), 3);
  EXPECT_EQ(con.screen().at(42, 5).code, '3');
}

TEST(ReadNumber, MoreThanTheTextLimitKeepsTheFirstCharacters) {
  Dialog d(std::string(254, '0') + "12345\r");
  d.read();
  EXPECT_TRUE(d.accepted);
  EXPECT_EQ(d.value, 1);  // 254 zeros and "1": the rest was not taken
}

TEST(ReadNumber, FieldPastColumnSixtyEightIsCutAtTheScreenEdge) {
  FakeDevice device("123456\r");
  Console con(device);
  kit::openWindow(con, kit::kWorkWindow);
  con.gotoXY(74, 1);  // screen column 76: only five columns left
  const std::optional<double> got = kit::readNumber(con);
  ASSERT_TRUE(got);
  const double v = *got;
  EXPECT_EQ(v, 123456);
  EXPECT_EQ(con.screen().rowText(4), std::string(75, ' ') + "6");
}

// A reading field takes the missing key: "NA" in place of what was typed, Enter gives the
// missing value; an erase key takes the mark away. Enter on an empty field still cancels,
// and a number field ignores the key.
TEST(ReadReading, TheMissingKeyMarksTheReadingNotObserved) {
  struct Case {
    std::string keys;
    bool reading;       // readReading rather than readNumber
    bool accepted;
    bool missing;       // the value given is the missing value
    double value;       // otherwise
    std::string shown;  // the field after the entry
  };
  const Case cases[] = {
      {"*\r", true, true, true, 0, "NA"},
      {"12.5*\r", true, true, true, 0, "NA"},       // the mark replaces what was typed
      {"**\r", true, true, true, 0, "NA"},
      {"*7\r", true, true, true, 0, "NA"},          // digits after the mark are not taken
      {"*\b\r", true, false, false, -99, ""},       // the mark erased: an empty field cancels
      {"*" + kLeft + "4\r", true, true, false, 4, "4"},
      {"\r", true, false, false, -99, ""},
      {"-*\r", true, true, true, 0, "NA"},          // a malformed start is replaced too
      {"3*\r", false, true, false, 3, "3"},          // a number field ignores the key
      {"*\r", false, false, false, -99, ""},
  };
  for (const Case& c : cases) {
    Dialog d(c.keys);
    d.read(c.reading);
    EXPECT_EQ(d.accepted, c.accepted) << c.keys;
    EXPECT_EQ(std::isnan(d.value), c.missing) << c.keys;
    if (!c.missing) {
      EXPECT_EQ(d.value, c.value) << c.keys;
    }
    EXPECT_EQ(d.field(), pad(c.shown)) << c.keys;
    if (c.accepted) {
      EXPECT_EQ(d.con.screen().window(), kit::kWorkWindow) << c.keys;
      EXPECT_EQ(d.con.whereY(), 6) << c.keys;
    }
  }
}

TEST(DrawFrame, OuterFrameInTheMenuAreaDoesNotScroll) {
  FakeDevice device;
  Console con(device);
  con.setWindow(1, 3, 80, 23);
  con.textBackground(kit::kBlue);
  con.clearWindow();
  con.textColor(kit::kWhite);
  con.gotoXY(5, 5);
  con.write("inside");
  kit::drawFrame(con, 2, 1, 79, 21);
  const auto& s = con.screen();
  EXPECT_EQ(s.rowText(3), " ╔" + [] { std::string l; for (int i = 0; i < 76; ++i) l += "═"; return l; }() + "╗");
  EXPECT_EQ(s.rowText(23), " ╚" + [] { std::string l; for (int i = 0; i < 76; ++i) l += "═"; return l; }() + "╝");
  for (int row = 4; row <= 22; ++row) {
    EXPECT_EQ(s.at(2, row).code, 186) << row;
    EXPECT_EQ(s.at(79, row).code, 186) << row;
  }
  EXPECT_EQ(s.rowText(7), " ║  inside" + std::string(68, ' ') + "║");  // the inside is untouched
  EXPECT_EQ(s.at(2, 3).text, kit::kWhite);
  EXPECT_EQ(s.at(2, 3).background, kit::kBlue);
  EXPECT_EQ(con.whereX(), 3);
  EXPECT_EQ(con.whereY(), 1);
  EXPECT_EQ(s.rowText(2), "");
  EXPECT_EQ(s.rowText(24), "");
}

TEST(DrawFrame, IsRelativeToTheCurrentWindow) {
  FakeDevice device;
  Console con(device);
  con.setWindow(10, 10, 20, 15);
  kit::drawFrame(con, 1, 1, 3, 3);
  EXPECT_EQ(con.screen().rowText(10), std::string(9, ' ') + "╔═╗");
  EXPECT_EQ(con.screen().rowText(11), std::string(9, ' ') + "║ ║");
  EXPECT_EQ(con.screen().rowText(12), std::string(9, ' ') + "╚═╝");
}

TEST(ClearMessageArea, ErasesThePanelAndKeepsTheCursor) {
  Dialog d("9" "1");
  d.con.setWindow(1, 1, 80, 25);
  d.con.textBackground(kit::kCyan);
  d.con.clearWindow();
  kit::openWindow(d.con, kit::kWorkWindow);
  d.con.gotoXY(12, 3);
  d.con.textColor(kit::kYellow);
  d.con.waitForKey();  // "9" typed ahead
  kit::clearMessageArea(d.con);
  const auto& s = d.con.screen();
  EXPECT_EQ(s.window(), kit::kWorkWindow);
  EXPECT_EQ(d.con.whereX(), 12);
  EXPECT_EQ(d.con.whereY(), 3);
  EXPECT_EQ(s.textColor(), kit::kWhite);
  EXPECT_EQ(s.background(), kit::kBlue);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      bool inside = col >= 5 && col <= 76 && row >= 12 && row <= 22;
      ASSERT_EQ(s.at(col, row).background, inside ? kit::kBlue : kit::kCyan) << col << "," << row;
      if (inside) {
        ASSERT_EQ(s.at(col, row).code, ' ');
      }
    }
  EXPECT_EQ(d.con.readKey(), '1');
}

TEST(ReadAnswer, FirstCharacterUpperCased) {
  const std::pair<std::string, char> cases[] = {
      {"s\r", 'S'}, {"Sim\r", 'S'}, {"nao\r", 'N'}, {"\r", 13}, {" s\r", ' '}, {"\x82\r", '\x82'}, {"x\bn\r", 'N'},
  };
  for (const auto& [keys, answer] : cases) {
    FakeDevice device(keys);
    Console con(device);
    EXPECT_EQ(kit::readAnswer(con), answer) << keys;
  }
}
