// Readers take a shared lock, with the real program: they see a station file before a write
// or after it, never in the middle of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "store/station_lock.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;

long rowsOf(const std::string& csv) { return static_cast<long>(std::count(csv.begin(), csv.end(), '\n')) - 1; }

// While a writer holds the lock its file may be half written: a reader started then waits,
// and reads the whole day the writer leaves behind.
TEST(ReaderLock, AReaderWaitsForTheWriterAndSeesItsWholeWrite) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string six = testsupport::fixtureStationFile(6);
  const std::string five = six.substr(0, 5 * 343);
  session.writeFile("Rio.agm", five);
  clitest::StartedCommand reader;
  {
    store::StationLock lock((session.dir() / "Rio.agm").string());
    ASSERT_TRUE(lock.held());
    session.writeFile("Rio.agm", five + six.substr(5 * 343, 100));  // the new day half written
    reader = clitest::startCommand(session, {"export", "Rio"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.writeFile("Rio.agm", six);
  }
  const clitest::CommandResult result = clitest::finishCommand(reader);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(rowsOf(result.out), 6);
}

// Exports while an import appends more than a block: each one reads the days before it or
// all the days after it.
TEST(ReaderLock, ExportsDuringAnImportSeeItWholeOrNotAtAll) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Rio.agm", testsupport::fixtureStationFile(1));
  std::string csv = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";
  int day = 28, month = 12, year = 1994;
  const int imported = 1500;  // about 500 KB of station lines
  for (int i = 0; i < imported; ++i) {
    testsupport::nextDay(day, month, year);
    csv += std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + ",25,20,30,18,8,0,5,10\n";
  }
  clitest::StartedCommand import = clitest::startCommand(session, {"import", "Rio", "-"}, csv, "import");
  std::vector<clitest::StartedCommand> exports;
  for (int i = 0; i < 20; ++i)
    exports.push_back(clitest::startCommand(session, {"export", "Rio"}, "", "export" + std::to_string(i)));
  EXPECT_EQ(clitest::finishCommand(import).exitStatus, 0);
  for (const clitest::StartedCommand& started : exports) {
    const clitest::CommandResult result = clitest::finishCommand(started);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const long rows = rowsOf(result.out);
    EXPECT_TRUE(rows == 1 || rows == 1 + imported) << rows << " rows";
  }
}

}  // namespace
