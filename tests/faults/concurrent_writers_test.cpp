// Two writers of one station file at the same moment, with the real program: imports and
// scripted "Arquiva Dados" sessions. In every run the file is whole lines, one day after
// the other with no date twice, and every writer that said it stored its days has them
// in the file.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "records/number_reader.h"
#include "store/station_lock.h"
#include "records/station_file.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using clitest::CommandResult;
using clitest::StartedCommand;
using testsupport::ScriptedSession;

constexpr int kRuns = 100;

struct Day {
  int day, month, year;
};

// The days after the fixture's single day, 28/12/1994.
const Day kFollowing[] = {{29, 12, 1994}, {30, 12, 1994}, {31, 12, 1994}, {1, 1, 1995}};

std::string dateText(const Day& d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// A writer: the days it tries to store and the dry bulb reading that marks them as its own.
struct Writer {
  enum Kind { import, screen } kind;
  std::vector<Day> days;
  double dryBulb;
};

StartedCommand start(const ScriptedSession& session, const Writer& w, const std::string& tag) {
  const std::string dry = std::to_string(w.dryBulb).substr(0, 4);
  if (w.kind == Writer::import) {
    std::string csv = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";
    for (const Day& d : w.days) csv += dateText(d) + "," + dry + ",20,30,18,8,0,5,10\n";
    return clitest::startCommand(session, {"import", "Rio", "-"}, csv, tag);
  }
  // Clima, Arquiva Dados, the location, yes; the day; save it, no other day.
  const Day& d = w.days.front();
  std::string keys = "11" "Rio\r" "S\r" + std::to_string(d.day) + "\r" + std::to_string(d.month) + "\r" +
                     std::to_string(d.year) + "\r" + dry + "\r20\r30\r18\r8\r0\r5\r10\r" "S\r" "N\r";
  return clitest::startCommand(session, {}, keys, tag);
}

// Whether the writer says it stored its days: an import by its exit status, a session by
// ending in the menu (out of keys) with no refusal on any screen.
bool reportsSuccess(const Writer& w, const CommandResult& result) {
  if (w.kind == Writer::import) return result.exitStatus == 0;
  return result.exitStatus == 3 && result.out.find("Data inválida") == std::string::npos &&
         result.out.find("Näo foi possível") == std::string::npos;
}

// The dry bulb of every stored date.
std::map<std::string, double> storedDryBulbs(const std::string& bytes) {
  std::map<std::string, double> stored;
  records::NumberReader reader(bytes);
  records::DailyRecord r;
  while (!reader.atEnd() && records::readStationLine(reader, r))
    stored[dateText({static_cast<int>(r.day), static_cast<int>(r.month), static_cast<int>(r.year)})] = r.dryBulbTemp;
  return stored;
}

void raceTwoWriters(const Writer& first, const Writer& second) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  int successes = 0;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    session.writeFile("Rio.agm", testsupport::fixtureStationFile(1));
    StartedCommand a = start(session, first, "a");
    StartedCommand b = start(session, second, "b");
    const CommandResult resultA = clitest::finishCommand(a);
    const CommandResult resultB = clitest::finishCommand(b);

    const std::string bytes = session.readFile("Rio.agm");
    ASSERT_EQ(testsupport::stationFileProblem(bytes), "");
    const std::map<std::string, double> stored = storedDryBulbs(bytes);
    int succeeded = 0;
    for (auto [writer, result] : {std::pair{&first, &resultA}, std::pair{&second, &resultB}}) {
      if (!reportsSuccess(*writer, *result)) continue;
      ++succeeded;
      for (const Day& d : writer->days) {
        auto found = stored.find(dateText(d));
        ASSERT_NE(found, stored.end()) << dateText(d) << " missing; " << result->err;
        EXPECT_DOUBLE_EQ(found->second, writer->dryBulb) << dateText(d) << " is another writer's";
      }
    }
    // Each refused writer was refused for the date it no longer matched, never stored.
    EXPECT_GE(succeeded, 1) << resultA.err << resultB.err;
    EXPECT_EQ(stored.size(), 1u + (reportsSuccess(first, resultA) ? first.days.size() : 0) +
                                 (reportsSuccess(second, resultB) ? second.days.size() : 0));
    successes += succeeded;
  }
  EXPECT_GE(successes, kRuns);
}

TEST(ConcurrentWriters, TwoImports) {
  // The same days from both, then days that follow each other: either order is fine.
  raceTwoWriters({Writer::import, {kFollowing[0], kFollowing[1]}, 21.5},
                 {Writer::import, {kFollowing[0], kFollowing[1]}, 22.5});
  raceTwoWriters({Writer::import, {kFollowing[0], kFollowing[1]}, 21.5},
                 {Writer::import, {kFollowing[2], kFollowing[3]}, 22.5});
}

TEST(ConcurrentWriters, AnImportAndArquivaDados) {
  raceTwoWriters({Writer::import, {kFollowing[0], kFollowing[1]}, 21.5}, {Writer::screen, {kFollowing[0]}, 23.5});
}

TEST(ConcurrentWriters, TwoArquivaDados) {
  raceTwoWriters({Writer::screen, {kFollowing[0]}, 23.5}, {Writer::screen, {kFollowing[0]}, 24.5});
}

}  // namespace

namespace {

// A writer that finds the lock taken waits for it (up to a few seconds) rather than failing.
TEST(ConcurrentWriters, AnImportWaitsWhileAnotherWriterHoldsTheLock) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Rio.agm", testsupport::fixtureStationFile(1));
  auto lock = std::make_unique<store::StationLock>((session.dir() / "Rio.agm").string());
  ASSERT_TRUE(lock->held());
  const auto began = std::chrono::steady_clock::now();
  StartedCommand import = start(session, {Writer::import, {kFollowing[0]}, 21.5}, "a");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  lock.reset();
  const CommandResult result = clitest::finishCommand(import);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(300));
  EXPECT_EQ(session.readFile("Rio.agm").size(), 2 * 343u);
}

// A user who may write the station file but not its directory, finding no lock file, locks
// the file itself. A writer who may write the directory, coming next, must wait for him too.
TEST(ConcurrentWriters, TheLockFileHolderWaitsForAWriterWithoutDirectoryPermission) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to take the lock as the user nobody";
  namespace fs = std::filesystem;
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Rio.agm", testsupport::fixtureStationFile(1));
  session.writeFile("dias.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n29/12/1994,25,20,30,18,8,0,5,10\n");
  fs::permissions(session.dir().parent_path(), fs::perms::all);
  fs::permissions(session.dir() / "Rio.agm", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(session.dir(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::string before = session.readFile("Rio.agm");

  // The user nobody holds the lock in a child process until told to let go.
  int held[2], letGo[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(letGo), 0);
  pid_t nobody = ::fork();
  ASSERT_GE(nobody, 0);
  if (nobody == 0) {
    ::alarm(30);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
      ::_exit(1);
    store::StationLock lock((session.dir() / "Rio.agm").string());
    const char answer = lock.held() ? 'y' : 'n';
    if (::write(held[1], &answer, 1) != 1) ::_exit(1);
    char ignored;
    if (::read(letGo[0], &ignored, 1) < 0) ::_exit(1);
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(held[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  ASSERT_FALSE(fs::exists(session.dir() / ".Rio.agm.solanta-lock"));  // the file itself is locked

  StartedCommand import = clitest::startCommand(session, {"import", "Rio", "dias.csv"}, "", "root");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(session.readFile("Rio.agm"), before) << "written while another writer held the lock";
  ASSERT_EQ(::write(letGo[1], "x", 1), 1);
  int status = 0;
  ::waitpid(nobody, &status, 0);
  const CommandResult result = clitest::finishCommand(import);
  fs::permissions(session.dir(), fs::perms::all);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(session.readFile("Rio.agm").size(), 2 * 343u);
  for (int fd : {held[0], held[1], letGo[0], letGo[1]}) ::close(fd);
}

}  // namespace
