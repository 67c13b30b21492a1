// "import --replace" and "truncate" as an unprivileged user who may not write the station
// file or its directory: refused with the reason, the file as it was, no backup left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;

namespace fs = std::filesystem;

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

TEST(CorrectDaysFaults, NoPermissionLeavesTheFileAndMakesNoBackup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as the user nobody";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is not installed";
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Rio.agm", testsupport::fixtureStationFile(5));  // 28/12/1994 to 1/1/1995
  session.writeFile("dias.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n30/12/1994,25,20,30,18,8,0,5,10\n");
  fs::permissions(session.dir().parent_path(), fs::perms::all);
  fs::permissions(session.dir(), fs::perms::all);
  const std::string before = session.readFile("Rio.agm");
  const std::vector<std::vector<std::string>> commands = {{"import", "Rio", "dias.csv", "--replace"},
                                                          {"truncate", "Rio", "--after", "29/12/1994"}};

  // The file itself read-only.
  fs::permissions(session.dir() / "Rio.agm", kReadOnly);
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    auto result = clitest::runCommandAs(session, "65534", args);
    if (result.exitStatus == 126 || result.exitStatus == 127) GTEST_SKIP() << "the user nobody cannot run the program here";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: Rio.agm: sem permissão de escrita\n");
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    EXPECT_FALSE(fs::exists(session.dir() / "Rio.agm.~1~"));
  }

  // The directory read-only: no lock, temporary file or backup can be made there.
  fs::permissions(session.dir() / "Rio.agm", fs::perms::owner_all | fs::perms::others_all);
  fs::permissions(session.dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + " in a read-only directory");
    auto result = clitest::runCommandAs(session, "65534", args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("sem permissão de escrita (diretório " + fs::canonical(session.dir()).string() + ")"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    EXPECT_FALSE(fs::exists(session.dir() / "Rio.agm.~1~"));
  }
  fs::permissions(session.dir(), fs::perms::all);
}

// The backup is made, then the new file cannot be written whole (here: a file size limit
// that the old size fits and the new one does not). The file stays as it was, and so the
// backup of it goes too: a failed change leaves no copy behind to fill the disk.
TEST(CorrectDaysFaults, AChangeThatFailsAfterTheBackupTakesTheBackupAway) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Rio.agm", testsupport::fixtureStationFile(5));  // 28/12/1994 to 1/1/1995
  session.writeFile("dias.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n"
                                "30/12/1994,25,20,30,18,8,0,5,10\n2/1/1995,25,20,30,18,8,0,5,10\n");
  const std::string before = session.readFile("Rio.agm");

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = before.size() + 100;
  auto* savedHandler = ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  auto result = clitest::runCommand(session, {"import", "Rio", "dias.csv", "--replace"});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, savedHandler);

  EXPECT_EQ(result.exitStatus, 1) << result.out;
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("solanta: Rio.agm: "), std::string::npos) << result.err;
  EXPECT_EQ(session.readFile("Rio.agm"), before);
  for (const auto& entry : fs::directory_iterator(session.dir()))
    EXPECT_EQ(entry.path().filename().string().find("Rio.agm."), std::string::npos) << entry.path().filename();
  EXPECT_FALSE(fs::exists(session.dir() / ".Rio.agm.solanta-lock"));
}

}  // namespace
