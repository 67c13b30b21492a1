// Keyboard rules of the console: the print key, flushing typed-ahead keys, line input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "console/cp850.h"
#include "support/fake_device.h"

using console::Console;
using testsupport::FakeDevice;

namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class PrintFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = std::filesystem::temp_directory_path() /
           ("solanta-print-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::filesystem::path path;
};

}  // namespace

TEST_F(PrintFile, PrintKeyAppendsPagesAndIsNeverDelivered) {
  FakeDevice device("\x10" "A" "\x10" "B");
  Console con(device, path.string());
  con.write(console::cp("Relatório   "));
  auto before = con.screen().text();
  EXPECT_EQ(con.readKey(), 'A');
  EXPECT_EQ(con.screen().text(), before);  // printing leaves the screen as it was
  con.gotoXY(1, 2);
  con.write("x");
  EXPECT_EQ(con.readKey(), 'B');
  std::string page1 = "Relatório\n" + std::string(24, '\n');
  std::string page2 = "Relatório\nx\n" + std::string(23, '\n');
  EXPECT_EQ(readFile(path), page1 + "\f\n" + page2);
}

TEST_F(PrintFile, SecondCodeOfAnExtendedKeyIsNotThePrintKey) {
  FakeDevice device(std::string("\0\x10", 2));  // Alt-Q
  Console con(device, path.string());
  EXPECT_EQ(con.readKey(), 0);
  EXPECT_EQ(con.readKey(), 16);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrintFile, WaitForKeyPrintsAndLeavesTheNextKeyUnread) {
  FakeDevice device("\x10" "Z");
  Console con(device, path.string());
  con.waitForKey();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(con.readKey(), 'Z');
}

TEST_F(PrintFile, UnwritablePrintFileIsPassedOver) {
  FakeDevice device("\x10" "A");
  Console con(device, (path / "no-such-dir" / "p.txt").string());
  EXPECT_EQ(con.readKey(), 'A');
}

TEST(ConsoleFlush, DiscardsOnlyAKeyAlreadySeenPending) {
  FakeDevice device("12");
  Console con(device);
  con.waitForKey();      // '1' is typed and left unread
  con.flushKeyboard();   // ... and discarded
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

TEST(ConsoleFlush, DropsTheSecondCodeOfAHalfReadExtendedKey) {
  FakeDevice device(std::string("\0K7", 3));
  Console con(device);
  EXPECT_EQ(con.readKey(), 0);
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), '7');
}

TEST(ConsoleFlush, ExtendedPrefixStateEndsWithTheFlush) {
  // After the flush a print key is again the print key, not a second code.
  FakeDevice device(std::string("\0K\x10" "A", 4));
  Console con(device, (std::filesystem::temp_directory_path() / "solanta-flush-print.txt").string());
  std::filesystem::remove(std::filesystem::temp_directory_path() / "solanta-flush-print.txt");
  EXPECT_EQ(con.readKey(), 0);
  con.flushKeyboard();
  EXPECT_EQ(con.readKey(), 'A');
  std::filesystem::remove(std::filesystem::temp_directory_path() / "solanta-flush-print.txt");
}

TEST(ConsoleReadLine, EchoesInCurrentColoursAndEndsWithALineEnd) {
  FakeDevice device("Rio\r");
  Console con(device);
  con.setWindow(3, 4, 78, 20);
  con.gotoXY(5, 2);
  con.textColor(15);
  con.textBackground(1);
  EXPECT_EQ(con.readLine(), "Rio");
  EXPECT_EQ(con.screen().at(7, 5).code, 'R');
  EXPECT_EQ(con.screen().at(7, 5).text, 15);
  EXPECT_EQ(con.screen().at(7, 5).background, 1);
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 3);
}

TEST(ConsoleReadLine, EditingAndIgnoredCodes) {
  struct Case {
    std::string keys;
    std::string line;
    std::string shown;
  };
  const Case cases[] = {
      {"ab\bc\r", "ac", "ac"},
      {"\b\bx\r", "x", "x"},
      {std::string("a\0Kb\0;c\r", 9), "abc", "abc"},  // extended keys ignored entirely
      {"a\x1b\tb\x7f\r", "ab", "ab"},                 // Esc, Tab, DEL are not text
      {"S\x82o\r", "S\x82o", "Séo"},                   // CP850 bytes kept as typed
  };
  for (const Case& c : cases) {
    FakeDevice device(c.keys);
    Console con(device);
    EXPECT_EQ(con.readLine(), c.line) << c.keys;
    EXPECT_EQ(con.screen().rowText(1), c.shown) << c.keys;
  }
}

TEST(ConsoleReadLine, BackspaceStepsBackOverAWrap) {
  FakeDevice device("abcd\b\b\r");
  Console con(device);
  con.setWindow(1, 1, 3, 5);
  EXPECT_EQ(con.readLine(), "ab");
  EXPECT_EQ(con.screen().rowText(1), "ab");
  EXPECT_EQ(con.screen().rowText(2), "");
}

TEST(ConsoleReadLine, StopsTakingTextAtTheLimit) {
  FakeDevice device(std::string(300, 'x') + "\r");
  Console con(device);
  EXPECT_EQ(con.readLine().size(), 255u);
}

TEST(ConsoleReadLine, RunsOutOfScriptWithInputExhausted) {
  FakeDevice device("ab");
  Console con(device);
  EXPECT_THROW(con.readLine(), console::InputExhausted);
}
