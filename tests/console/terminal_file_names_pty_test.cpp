// The real program on a pseudo-terminal, with a station file whose name holds escape
// sequences and control bytes: the list panel shows the name as glyphs and not one of
// those bytes reaches the terminal; SIGTERM in the middle of the dialog then restores the
// terminal and leaves the station files as they were.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

// An OSC title change, a bell, a clear screen and a carriage return, then ".agm".
const std::string kHostileName = "\x1b]0;PWNED\x07\x1b[2J\rX.agm";

TEST(TerminalPtyFileNames, ControlBytesInANameNeverReachTheTerminal) {
  testing_support::TempDir dir;
  const std::string station = testsupport::fixtureStationFile(3);
  testing_support::writeBytes(dir.file(kHostileName), station);
  testing_support::writeBytes(dir.file("Fazenda.agm"), station);
  testing_support::writeBytes(dir.file("Config.agm"), testsupport::fixtureConfigFile());

  winsize size{25, 80, 0, 0};
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (chdir(dir.path().c_str()) != 0) _exit(126);
    execl(SOLANTA_BINARY, "solanta", static_cast<char*>(nullptr));
    _exit(127);
  }

  std::string output;
  bool killed = false;
  auto lastKey = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // "1" (Clima), then "1" (Arquiva Dados), until the list of station files shows. A menu
    // discards keys typed before it reads, so the key is typed again now and then; a
    // spare one only lands in the location field.
    bool listShown = output.find("PWNED") != std::string::npos && output.find("Fazenda") != std::string::npos;
    if (!listShown && output.find("Sair") != std::string::npos &&
        std::chrono::steady_clock::now() - lastKey > std::chrono::milliseconds(300)) {
      ssize_t n = write(master, "1", 1);
      (void)n;
      lastKey = std::chrono::steady_clock::now();
    }
    if (!killed && listShown) {
      kill(pid, SIGTERM);
      killed = true;
    }
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  if (!killed) kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  termios modes{};
  tcgetattr(master, &modes);
  close(master);

  ASSERT_TRUE(killed) << "the list never showed the name:\n" << output;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(output.find("\x1b]0;"), std::string::npos) << "the title sequence reached the terminal";
  EXPECT_EQ(output.find('\x07'), std::string::npos) << "the bell reached the terminal";
  EXPECT_EQ(output.find("\x1b[2J\r"), std::string::npos);
  EXPECT_NE(output.find("PWNED"), std::string::npos);
  // The terminal is back in its line mode with echo, and no file was touched.
  EXPECT_TRUE((modes.c_lflag & ICANON) && (modes.c_lflag & ECHO));
  EXPECT_EQ(testing_support::readBytes(dir.file(kHostileName)), station);
  EXPECT_EQ(testing_support::readBytes(dir.file("Fazenda.agm")), station);
  EXPECT_EQ(testing_support::readBytes(dir.file("Config.agm")), testsupport::fixtureConfigFile());
}

}  // namespace
