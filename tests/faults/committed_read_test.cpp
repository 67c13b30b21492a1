// Readers see only what was committed. A writer killed in the middle of an append leaves
// new bytes in the file and its note beside it; until the next writer undoes them, export,
// check and report (the real program) read the file as it was before the append, never a
// torn line or days the next writer takes away, and check says a note was found.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "records/station_file.h"
#include "store/file_store.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;
namespace fs = std::filesystem;

constexpr int kStopped = 42;

// The station lines of `count` days from 29/12/1994 on (the day after the fixture's one day).
std::string newLines(int count) {
  return testsupport::fixtureStationFile(count + 1).substr(testsupport::fixtureStationFile(1).size());
}

// Appends the lines in a child that is stopped (as a kill would) just before the write
// number `stopAt` into the file, once its note is sealed (0: at its commit point); false
// when the append ended first.
bool appendStoppedAt(const std::string& path, const std::string& lines, int stopAt) {
  pid_t child = ::fork();
  if (child == 0) {
    int syncs = 0, writes = 0;
    store::setStepHookForTesting([&](store::StoreStep step) {
      if (step == store::StoreStep::sync) ++syncs;
      const bool sealed = syncs >= 2;  // the note's body, then its header
      if (stopAt == 0 ? step == store::StoreStep::remove
                      : sealed && step == store::StoreStep::write && ++writes == stopAt)
        ::_exit(kStopped);  // no destructor runs: a killed process
    });
    store::StationLock lock(path);
    store::FileAppend append(lock);
    append.write(lines);
    ::_exit(append.commit().ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == kStopped;
}

class CommittedRead : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Rio.agm", before);
  }
  std::string path() const { return (session.dir() / "Rio.agm").string(); }
  bool notePresent() const { return fs::exists(session.dir() / ".Rio.agm.solanta-append"); }

  ScriptedSession session;
  const std::string before = testsupport::fixtureStationFile(1);
};

TEST_F(CommittedRead, ReadersSeeTheFileAsItWasBeforeAKilledAppend) {
  const auto cleanExport = clitest::runCommand(session, {"export", "Rio"});
  const auto cleanCheck = clitest::runCommand(session, {"check", "Rio"});
  const auto cleanReport = clitest::runCommand(session, {"report", "Rio", "--month", "12/1994"});
  ASSERT_EQ(cleanExport.exitStatus, 0) << cleanExport.err;
  // 300 days are more than one block: stopped at the second write of their copy into the
  // file, the file ends in a torn line; stopped at the commit point, it holds all 300
  // uncommitted days.
  const std::string lines = newLines(300);
  for (int stopAt : {0, 2}) {
    SCOPED_TRACE(stopAt);
    session.writeFile("Rio.agm", before);
    ASSERT_TRUE(appendStoppedAt(path(), lines, stopAt));
    ASSERT_TRUE(notePresent());
    const std::string left = session.readFile("Rio.agm");
    ASSERT_GT(left.size(), before.size());  // the killed writer changed the file

    const auto exported = clitest::runCommand(session, {"export", "Rio"});
    EXPECT_EQ(exported.exitStatus, 0) << exported.err;
    EXPECT_EQ(exported.out, cleanExport.out);
    const auto checked = clitest::runCommand(session, {"check", "Rio"});
    EXPECT_EQ(checked.exitStatus, cleanCheck.exitStatus) << checked.err;
    EXPECT_EQ(checked.out, cleanCheck.out);
    EXPECT_NE(checked.err.find("Rio.agm: aviso: uma gravação interrompida (.Rio.agm.solanta-append) deixou no fim"),
              std::string::npos)
        << checked.err;
    const auto reported = clitest::runCommand(session, {"report", "Rio", "--month", "12/1994"});
    EXPECT_EQ(reported.out, cleanReport.out);

    // The readers changed nothing; the next writer takes the days away, as they showed.
    EXPECT_EQ(session.readFile("Rio.agm"), left);
    { store::StationLock next(path()); }
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    EXPECT_FALSE(notePresent());
  }
}

TEST_F(CommittedRead, ANoteThatDoesNotFitLeavesTheFileReadWhole) {
  ASSERT_TRUE(appendStoppedAt(path(), newLines(3), 0));
  const std::string withDays = session.readFile("Rio.agm");
  // Another copy of the file put in its place (a new inode): the note is not its note.
  session.writeFile("copia", withDays);
  fs::rename(session.dir() / "copia", session.dir() / "Rio.agm");
  const auto exported = clitest::runCommand(session, {"export", "Rio"});
  EXPECT_EQ(exported.exitStatus, 0) << exported.err;
  EXPECT_EQ(clitest::lines(exported.out).size(), 1u + 4u);
  const auto checked = clitest::runCommand(session, {"check", "Rio"});
  EXPECT_NE(checked.err.find("que não corresponde ao arquivo como ele está"), std::string::npos) << checked.err;
}

}  // namespace
