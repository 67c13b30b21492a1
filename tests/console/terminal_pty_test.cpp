// The real terminal device on a pseudo-terminal: what reaches the terminal for
// cells holding control bytes, keys as PC codes, interrupts and a too small
// terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "console/cp850.h"
#include "console/screen.h"
#include "console/terminal_device.h"
#include "support/pty_run.h"

using console::Screen;
using testsupport::PtyRun;
using testsupport::runOnPty;
using Action = testsupport::PtyAction;

namespace {

// A cell row holding a planted clear-screen sequence, a bell and a carriage
// return as data, in yellow on blue.
Screen screenWithControlBytes() {
  Screen s;
  s.setTextColor(14);
  s.setBackground(1);
  s.gotoXY(3, 2);
  // The literal is split after \x07 because B and E are hex digits and would be read as part of
  // the escape. PLANT doubles as the marker that the tests wait for.
  s.write("\x1b[2JPLANT\x07" "BELL\r" "CR");
  s.gotoXY(1, 5);
  return s;
}

// Hands the child's findings to the test as run.results. The text goes by length, so the 0 codes
// in it survive.
void report(int fd, const std::string& text) {
  ssize_t ignored = write(fd, text.data(), text.size());
  (void)ignored;
}

Action typeKeys(std::string marker, std::string keys) {
  // The keys are captured by value because the action runs after this function has returned.
  return {std::move(marker), [keys](int master, pid_t) {
            ssize_t ignored = write(master, keys.data(), keys.size());
            (void)ignored;
          }};
}

// The exit code means something only after a normal exit, so death by a signal does not pass as
// code 0.
bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

}  // namespace

TEST(TerminalPty, ControlBytesInCellsAreDrawnAsGlyphs) {
  PtyRun run = runOnPty(80, 25, [](int) {
    auto device = console::makeTerminalDevice();
    device->pause(0, screenWithControlBytes());
  });
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(exitedWith(run.status, 0));
  EXPECT_NE(run.output.find("←[2JPLANT•BELL♪CR"), std::string::npos) << run.output;
  // Looks for the sequence only with the planted text behind it, since the device may clear the
  // screen for its own purposes.
  EXPECT_EQ(run.output.find("\x1b[2JPLANT"), std::string::npos);
  EXPECT_EQ(run.output.find('\x07'), std::string::npos);
  // PC yellow 14 is terminal colour 11, bright 3, hence 93; PC blue 1 is terminal 4, hence 44.
  EXPECT_NE(run.output.find("\x1b[93m"), std::string::npos) << "yellow text";
  EXPECT_NE(run.output.find("\x1b[44m"), std::string::npos) << "blue background";
}

TEST(TerminalPty, KeysArriveAsPcCodes) {
  // Up, é, F1, Del, Enter, DEL (backspace), Ctrl-A, and a lone Esc last.
  const std::string keys = "\x1bOA\xc3\xa9\x1bOP\x1b[3~\r\x7f\x01\x1b";
  PtyRun run = runOnPty(
      80, 25,
      [](int results) {
        Screen s = screenWithControlBytes();
        auto device = console::makeTerminalDevice();
        std::string codes;
        // The peek returns the 0 that starts Up, and the first read returns it again. The 11 reads
        // are one per code: two each for Up, F1 and Del, one for each of the other five keys.
        codes += static_cast<char>(device->peekKey(s));  // seen, left pending
        for (int i = 0; i < 11; ++i) codes += static_cast<char>(device->readKey(s));
        report(results, codes);
      },
      {typeKeys("PLANT", keys)});
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(exitedWith(run.status, 0));
  // The length is given because the literal holds NULs: the peeked 0, then 0 H for Up, 0x82 for é,
  // 0 ; for F1, 0 S for Del and the four single codes.
  EXPECT_EQ(run.results, std::string("\0\0H\x82\0;\0S\r\b\x01\x1b", 12));
}

TEST(TerminalPty, EscWithACharacterRightBehindItIsAnAltCombination) {
  // Alt-1, Alt-Shift-N, then Esc with Enter and Esc with Up behind it: no Alt code, two keys each.
  const std::string keys = "\x1b" "1" "\x1bN" "\x1b\r" "\x1b\x1bOA";
  PtyRun run = runOnPty(
      80, 25,
      [](int results) {
        Screen s = screenWithControlBytes();
        auto device = console::makeTerminalDevice();
        std::string codes;
        // Nine codes: two for each Alt key, then Esc and Enter, then Esc and the two of Up.
        for (int i = 0; i < 9; ++i) codes += static_cast<char>(device->readKey(s));
        report(results, codes);
      },
      {typeKeys("PLANT", keys)});
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(exitedWith(run.status, 0));
  EXPECT_EQ(run.results, std::string("\0\x78\0\x31\x1b\r\x1b\0H", 9));
}

TEST(TerminalPty, InterruptsRestoreTheTerminalAndEndByTheirSignal) {
  struct Case {
    const char* name;
    std::function<void(int master, pid_t child)> interrupt;
    int signo;
  };
  const Case cases[] = {
      {"Ctrl-C typed", [](int master, pid_t) { ssize_t n = write(master, "\x03", 1); (void)n; }, SIGINT},
      {"SIGTERM", [](int, pid_t child) { kill(child, SIGTERM); }, SIGTERM},
      {"SIGHUP", [](int, pid_t child) { kill(child, SIGHUP); }, SIGHUP},
  };
  for (const Case& c : cases) {
    PtyRun run = runOnPty(
        80, 25,
        [](int results) {
          auto device = console::makeTerminalDevice();
          device->readKey(screenWithControlBytes());
          report(results, "key read");
        },
        {{"PLANT", c.interrupt}});
    ASSERT_TRUE(run.finished) << c.name;
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signo) << c.name;
    // Empty results show that readKey did not return to the caller before the process ended.
    EXPECT_EQ(run.results, "") << c.name;
    // The search starts at the drawn text, so only a switch back to the normal screen after it
    // counts.
    EXPECT_NE(run.output.find("\x1b[?1049l", run.output.find("PLANT")), std::string::npos)
        << c.name << ": the normal screen is back";
    // Line mode and echo must be on again, or the shell would be left without visible typing.
    EXPECT_TRUE((run.modesAfter.c_lflag & ICANON) && (run.modesAfter.c_lflag & ECHO)) << c.name << ": modes restored";
  }
}

TEST(TerminalPty, TooSmallTerminalShowsANoticeUntilEnlarged) {
  auto enlarge = [](int master, pid_t) {
    // The fields are rows, then columns. Setting the size on the master also signals the change to
    // the program on the terminal.
    winsize size{25, 80, 0, 0};
    ioctl(master, TIOCSWINSZ, &size);
  };
  PtyRun run = runOnPty(
      70, 20,
      [](int results) {
        auto device = console::makeTerminalDevice();
        Screen s = screenWithControlBytes();
        device->pause(0, s);  // draws, after the terminal has been enlarged
        report(results, std::string(1, static_cast<char>(device->readKey(s))));
      },
      {{"Aumente a janela.", enlarge}, typeKeys("PLANT", "y")});
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(exitedWith(run.status, 0));
  std::size_t notice = run.output.find("O terminal precisa de 80 x 25 caracteres. Aumente a janela.");
  ASSERT_NE(notice, std::string::npos) << run.output;
  // Searching from the notice onwards proves the order: first the notice, then the screen once
  // there is room.
  EXPECT_NE(run.output.find("PLANT", notice), std::string::npos) << "the screen drawn after the notice";
  EXPECT_EQ(run.results, "y");
}

TEST(TerminalPty, FinishLeavesTheFinalScreenOnTheNormalScreen) {
  PtyRun run = runOnPty(80, 25, [](int) {
    auto device = console::makeTerminalDevice();
    Screen s = screenWithControlBytes();
    // Puts the cursor at the window's first cell, row 22, which the last check relies on.
    s.setWindow(1, 22, 80, 25);
    device->pause(0, s);
    device->finish(s);
  });
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(exitedWith(run.status, 0));
  // The last switch back to the normal screen; what follows it is what stays visible after the
  // program ends.
  std::size_t normalScreen = run.output.rfind("\x1b[?1049l");
  ASSERT_NE(normalScreen, std::string::npos);
  std::string after = run.output.substr(normalScreen);
  // The text starts at column 3, so two blank cells in light grey on black come first, then yellow
  // on blue.
  EXPECT_NE(after.find("\x1b[0;37;40m  \x1b[0;93;44m←[2JPLANT•BELL♪CR"), std::string::npos) << after;
  // Output ends on row 25, and 25 - 3 = 22.
  EXPECT_TRUE(after.ends_with("\r\x1b[3A")) << "the shell continues at row 22";
}
