// An import killed half way (kill -9) with the real program: what it left (a temporary
// file, or days appended in place) is cleared by the next writer of the file, which holds
// the lock and so knows the leftovers are stale.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "cli/cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;
namespace fs = std::filesystem;

const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

// `count` CSV rows from the day after 28/12/1994 + `skip` days on.
std::string rows(int count, int skip = 0) {
  int day = 28, month = 12, year = 1994;
  for (int i = 0; i <= skip; ++i) testsupport::nextDay(day, month, year);
  std::string csv;
  for (int i = 0; i < count; ++i, testsupport::nextDay(day, month, year))
    csv += std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + ",25,20,30,18,8,0,5,10\n";
  return csv;
}

std::set<std::string> hiddenFiles(const ScriptedSession& session) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(session.dir()))
    if (entry.path().filename().string().front() == '.') names.insert(entry.path().filename());
  return names;
}

// Starts "solanta import Rio -" reading from a pipe, writes `input` into it and, once
// `ready` holds (or 5 s passed), kills the program with SIGKILL.
// With `closeInput` the input ends at once; the program may then also finish before the kill.
void importKilledHalfWay(const ScriptedSession& session, const std::string& input, const std::function<bool()>& ready,
                         bool closeInput = false) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(pipeFds[0], STDIN_FILENO);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
    ::alarm(60);
    ::execl(SOLANTA_BINARY, "solanta", "import", "Rio", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[0]);
  ASSERT_EQ(::write(pipeFds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  if (closeInput) ::close(pipeFds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ready() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (closeInput) return;
  ::close(pipeFds[1]);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(KilledWriter, TheNextWriterRemovesTheTemporaryFileOfAKilledImport) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  auto temporaryBegun = [&] {
    std::error_code error;
    for (const std::string& name : hiddenFiles(session))
      if (name.find(".solanta-tmp.") != std::string::npos && fs::file_size(session.dir() / name, error) > 0) return true;
    return false;
  };
  // Enough days that some are written to the temporary file before the import ends; the
  // kill may still come too late, and is then tried again.
  bool caught = false;
  for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
    fs::remove(session.dir() / "Rio.agm");
    importKilledHalfWay(session, kHeader + rows(20000), temporaryBegun, true);
    caught = !session.hasFile("Rio.agm") && hiddenFiles(session).size() == 2;
  }
  ASSERT_TRUE(caught) << "no kill came while the temporary file was written";
  std::set<std::string> left = hiddenFiles(session);
  EXPECT_TRUE(left.count(".Rio.agm.solanta-lock"));

  session.writeFile("dias.csv", kHeader + rows(3));
  auto result = clitest::runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(session.readFile("Rio.agm").size(), 3 * 343u);
  EXPECT_TRUE(hiddenFiles(session).empty());
}

// An import killed at any moment of its append: the next writer finds the old days alone
// or all the imported ones, never part of them.
TEST(KilledWriter, AKilledAppendLeavesTheOldDaysOrAllTheNewOnes) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string before = testsupport::fixtureStationFile(1);
  const int imported = 3000;
  for (int attempt = 0; attempt < 12; ++attempt) {
    SCOPED_TRACE(attempt);
    session.writeFile("Rio.agm", before);
    importKilledHalfWay(
        session, kHeader + rows(imported),
        [&] {
          std::error_code error;
          return fs::file_size(session.dir() / "Rio.agm", error) > before.size() ||
                 fs::file_size(session.dir() / ".Rio.agm.solanta-append", error) > std::uintmax_t(attempt) * 40000;
        },
        true);
    // The next writer stores the day that follows whatever the file holds.
    const std::string held = session.readFile("Rio.agm");
    session.writeFile("dias.csv", kHeader + rows(1));
    auto result = clitest::runCommand(session, {"import", "Rio", "dias.csv"});
    const std::string after = session.readFile("Rio.agm");
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_TRUE(after.size() == before.size() + 343 || after.size() == before.size() + imported * 343u)
        << after.size() << " bytes (" << held.size() << " after the kill)";
    EXPECT_EQ(testsupport::stationFileProblem(after), "");
    EXPECT_TRUE(hiddenFiles(session).empty());
  }
}

// A truncate killed while it copies the old file to its numbered backup: a backup under
// its numbered name is always a whole copy, and the next writer clears the half copy away.
TEST(KilledWriter, AKilledBackupCopyNeverLeavesAHalfBackup) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string before = testsupport::fixtureStationFile(40000);  // copied in many blocks
  session.writeFile("Rio.agm", before);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
    ::alarm(60);
    ::execl(SOLANTA_BINARY, "solanta", "truncate", "Rio", "--after", "1/1/1995", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Killed as soon as the copy has begun, under whatever name it is made.
  auto copyBegun = [&] {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(session.dir(), error)) {
      const std::string name = entry.path().filename();
      if (name.rfind("Rio.agm.~", 0) == 0 || (name.find(".solanta-") != std::string::npos &&
                                              name.find("-lock") == std::string::npos && entry.file_size(error) > 0))
        return true;
    }
    return false;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!copyBegun() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (const auto& entry : fs::directory_iterator(session.dir())) {
    if (entry.path().filename().string().rfind("Rio.agm.~", 0) != 0) continue;
    EXPECT_TRUE(session.readFile(entry.path().filename()) == before) << entry.path().filename() << " is not a whole copy";
  }

  auto result = clitest::runCommand(session, {"truncate", "Rio", "--after", "1/1/1995"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(session.readFile("Rio.agm"), before.substr(0, 5 * 343));
  EXPECT_TRUE(hiddenFiles(session).empty());
}

}  // namespace

namespace {

// A configuration save killed half way leaves its lock file and its temporary file; the
// next start of the program, on the screens or a command, clears them.
TEST(KilledWriter, TheNextStartClearsWhatAKilledConfigurationSaveLeft) {
  ScriptedSession session;
  const std::string config = testsupport::fixtureConfigFile();
  for (const bool onScreens : {true, false}) {
    session.writeFile("Config.agm", config);
    session.writeFile(".Config.agm.solanta-lock", "");
    session.writeFile(".Config.agm.solanta-tmp.4242", config.substr(0, 40));
    if (onScreens) {
      EXPECT_EQ(session.run("5").exitStatus, 0);
    } else {
      EXPECT_EQ(clitest::runCommand(session, {"--version"}).exitStatus, 0);
    }
    EXPECT_TRUE(hiddenFiles(session).empty()) << *hiddenFiles(session).begin();
    EXPECT_EQ(session.readFile("Config.agm"), config);
  }
}

}  // namespace
