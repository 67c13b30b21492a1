// Keyboard rules of the console: the print key, flushing typed-ahead keys, line input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp850.h"
#include "support/fake_device.h"

using console::Console;
using testsupport::FakeDevice;

namespace {

// The pages the print key hands over, kept in memory.
struct Pages {
  std::vector<std::string> printed;
  // False plays a printer that does not take the page: nothing is recorded and the console is told
  // so.
  bool accept = true;
  console::PagePrinter printer() {
    // The callback keeps a pointer to this object, so a Pages must outlive the Console that holds
    // its printer. The tests declare it first for that reason.
    return [this](std::string_view page) {
      if (accept) printed.emplace_back(page);
      return accept;
    };
  }
};

}  // namespace

TEST(PrintKey, HandsOverTheScreenAndIsNeverDelivered) {
  // The literals are split because a hex escape takes every hex digit that follows: "\x10A" would
  // be one escape and not the print key followed by A.
  FakeDevice device(
      "\x10"
      "A"
      "\x10"
      "B");
  Pages pages;
  Console con(device, pages.printer());
  con.write(console::cp("Relatório   "));
  auto before = con.screen().text();
  EXPECT_EQ(con.readKey(), 'A');
  EXPECT_EQ(con.screen().text(), before);  // printing leaves the screen as it was
  con.gotoXY(1, 2);
  con.write("x");
  EXPECT_EQ(con.readKey(), 'B');
  // A page is the whole screen of 25 rows with trailing blanks trimmed: one line of text and 24
  // empty ones, then two and 23.
  std::string page1 = "Relatório\n" + std::string(24, '\n');
  std::string page2 = "Relatório\nx\n" + std::string(23, '\n');
  EXPECT_EQ(pages.printed, (std::vector<std::string>{page1, page2}));
  EXPECT_EQ(device.bells, 0);
}

// An extended key arrives as code 0 and a second code. Here the second is 0x10 = 16, the same
// value as the print key, and it must be delivered and not acted on.
TEST(PrintKey, SecondCodeOfAnExtendedKeyIsNotThePrintKey) {
  FakeDevice device(std::string("\0\x10", 2));  // Alt-Q
  Pages pages;
  Console con(device, pages.printer());
  EXPECT_EQ(con.readKey(), 0);
  EXPECT_EQ(con.readKey(), 16);
  EXPECT_TRUE(pages.printed.empty());
}

TEST(PrintKey, WaitForKeyPrintsAndLeavesTheNextKeyUnread) {
  FakeDevice device(
      "\x10"
      "Z");
  Pages pages;
  Console con(device, pages.printer());
  con.waitForKey();
  EXPECT_EQ(pages.printed.size(), 1u);
  EXPECT_EQ(con.readKey(), 'Z');
}

// A printer that refuses the page and no printer at all must behave alike: one bell, and the next
// key is still delivered.
TEST(PrintKey, APageNotTakenRingsTheBellAndIsPassedOver) {
  for (bool withPrinter : {true, false}) {
    FakeDevice device(
        "\x10"
        "A");
    Pages pages;
    pages.accept = false;
    Console con(device, withPrinter ? pages.printer() : console::PagePrinter{});
    EXPECT_EQ(con.readKey(), 'A');
    EXPECT_EQ(device.bells, 1);
  }
}

// Only the key that waitForKey has already taken from the device is dropped; the '2' still in the
// script stands for a key typed later.
TEST(ConsoleFlush, DiscardsOnlyAKeyAlreadySeenPending) {
  FakeDevice device("12");
  Console con(device);
  con.waitForKey();     // '1' is typed and left unread
  con.flushKeyboard();  // ... and discarded
  EXPECT_EQ(con.readKey(), '2');
}

TEST(ConsoleFlush, KeysNotYetTypedSurviveAFlush) {
  FakeDevice device("12");
  Console con(device);
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), '1');
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), '2');
}

// Between the two codes the console still owes the second one, so the flush drops 'K' as pending.
// The explicit length 3 is needed because the string starts with a NUL.
TEST(ConsoleFlush, DropsTheSecondCodeOfAHalfReadExtendedKey) {
  FakeDevice device(std::string("\0K7", 3));
  Console con(device);
  EXPECT_EQ(con.readKey(), 0);
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), '7');
}

// If the flush dropped 'K' but still expected a second code, 0x10 would be delivered as a plain 16
// and nothing would be printed.
TEST(ConsoleFlush, ExtendedPrefixStateEndsWithTheFlush) {
  // After the flush a print key is again the print key, not a second code.
  FakeDevice device(
      std::string("\0K\x10"
                  "A",
                  4));
  Pages pages;
  Console con(device, pages.printer());
  EXPECT_EQ(con.readKey(), 0);
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), 'A');
  EXPECT_EQ(pages.printed.size(), 1u);
}

TEST(ConsoleReadLine, EchoesInCurrentColoursAndEndsWithALineEnd) {
  FakeDevice device("Rio\r");
  Console con(device);
  con.setWindow(3, 4, 78, 20);
  con.gotoXY(5, 2);
  con.textColor(15);
  con.textBackground(1);
  EXPECT_EQ(con.readLine(), "Rio");
  // Window positions are relative: column 5, row 2 in a window whose corner is at (3, 4) is screen
  // cell (3 + 5 - 1, 4 + 2 - 1) = (7, 5).
  EXPECT_EQ(con.screen().at(7, 5).code, 'R');
  EXPECT_EQ(con.screen().at(7, 5).text, 15);
  EXPECT_EQ(con.screen().at(7, 5).background, 1);
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 3);
}

TEST(ConsoleReadLine, EditingAndIgnoredCodes) {
  struct Case {
    std::string keys;
    // line holds the CP850 bytes returned, shown the row as UTF-8. They differ for byte 0x82,
    // which is displayed as é.
    std::string line;
    std::string shown;
  };
  const Case cases[] = {
      {"ab\bc\r", "ac", "ac"},
      {"\b\bx\r", "x", "x"},
      {std::string("a\0Kb\0;c\r", 9), "abc", "abc"},  // extended keys ignored entirely
      {"a\x1b\tb\x7f\r", "ab", "ab"},                 // Esc, Tab, DEL are not text
      {"S\x82o\r", "S\x82o", "Séo"},                  // CP850 bytes kept as typed
  };
  for (const Case& c : cases) {
    FakeDevice device(c.keys);
    Console con(device);
    EXPECT_EQ(con.readLine(), c.line) << c.keys;
    EXPECT_EQ(con.screen().rowText(1), c.shown) << c.keys;
  }
}

// In a window three columns wide "abc" fills the first row and 'd' goes to the second. The first
// backspace removes 'd'; the second must step back to row 1 to remove 'c'.
TEST(ConsoleReadLine, BackspaceStepsBackOverAWrap) {
  FakeDevice device("abcd\b\b\r");
  Console con(device);
  con.setWindow(1, 1, 3, 5);
  EXPECT_EQ(con.readLine(), "ab");
  EXPECT_EQ(con.screen().rowText(1), "ab");
  EXPECT_EQ(con.screen().rowText(2), "");
}

// The 45 characters beyond 255 are dropped, but Enter is still obeyed and ends the line.
TEST(ConsoleReadLine, StopsTakingTextAtTheLimit) {
  FakeDevice device(std::string(300, 'x') + "\r");
  Console con(device);
  EXPECT_EQ(con.readLine().size(), 255u);
}

// With no Enter in the script the read cannot finish, and it throws instead of returning "ab" as
// if it were a whole line.
TEST(ConsoleReadLine, RunsOutOfScriptWithInputExhausted) {
  FakeDevice device("ab");
  Console con(device);
  EXPECT_THROW(con.readLine(), console::InputExhausted);
}
