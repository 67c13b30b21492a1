// Every writer of the file store stopped before each of its steps on disk, as a kill would
// stop it: up to its one commit point the next holder of the lock finds the old file, from
// that step on the new one, and never anything in between.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "locked_writes.h"
#include "store/backed_up_replacement.h"
#include "store/file_store.h"
#include "support/temp_dir.h"

namespace {

using store::StoreStep;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

constexpr int kStopped = 42;

struct Stop {
  StoreStep step;
  std::string fileAfter;  // as the next holder of the lock finds it
};

// Runs `write` in a child stopped before its step number `n` (from 1), once for each n until
// the write ends by itself; returns what the file was after each stop.
std::vector<Stop> stopAtEachStep(const std::string& path, const std::string& old, const std::function<bool()>& write) {
  std::vector<Stop> stops;
  for (int n = 1; n < 200; ++n) {
    writeBytes(path, old);
    int report[2];
    if (::pipe(report) != 0) return stops;
    pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      int count = 0;
      store::setStepHookForTesting([&](StoreStep step) {
        if (++count < n) return;
        const char kind = static_cast<char>(step);
        (void)!::write(report[1], &kind, 1);
        ::_exit(kStopped);  // no destructor runs: a killed process
      });
      ::_exit(write() ? 0 : 1);
    }
    ::close(report[1]);
    char kind = 0;
    const bool stopped = ::read(report[0], &kind, 1) == 1;
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    { store::StationLock cleaner(path); }  // the next writer clears what the stopped one left
    if (!stopped) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write failed";
      stops.push_back({StoreStep::write, readBytes(path)});
      stops.back().step = static_cast<StoreStep>(-1);
      return stops;
    }
    EXPECT_EQ(WEXITSTATUS(status), kStopped);
    stops.push_back({static_cast<StoreStep>(kind), readBytes(path)});
  }
  ADD_FAILURE() << "the write never ended";
  return stops;
}

// The stops give the old file up to and with the stop at the commit step, the new one
// from the step after it on, and nothing else.
void expectOneCommitPoint(const std::vector<Stop>& stops, const std::string& old, const std::string& fresh,
                          StoreStep commit) {
  ASSERT_GE(stops.size(), 2u);
  std::size_t firstNew = stops.size();
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const bool isOld = stops[i].fileAfter == old, isNew = stops[i].fileAfter == fresh;
    EXPECT_TRUE(isOld || isNew) << "stop " << i + 1 << " left " << stops[i].fileAfter.size() << " bytes";
    if (isNew && firstNew == stops.size()) firstNew = i;
    if (firstNew < i) {
      EXPECT_TRUE(isNew) << "stop " << i + 1 << " went back to the old file";
    }
  }
  ASSERT_GE(firstNew, 1u);
  ASSERT_LT(firstNew, stops.size());
  EXPECT_EQ(static_cast<int>(stops[firstNew - 1].step), static_cast<int>(commit))
      << "the old file gives way at step " << firstNew;
}

const std::string kOld = "1 2 3\r\n4 5 6\r\n\r\n\x1a";
const std::string kLines = "7 8 9\r\n10 11 12\r\n";

TEST(CommitPoint, AnAppendIsUndoneUpToTheRemovalOfItsNote) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::vector<Stop> stops = stopAtEachStep(path, kOld, [&] { return lockedwrites::appendLines(path, kLines).ok; });
  expectOneCommitPoint(stops, kOld, "1 2 3\r\n4 5 6\r\n" + kLines, StoreStep::remove);
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"Rio.agm"});
}

// Ends the README allows behind the last day, which the append writes over and its note
// must give back exactly (a note once read a blank or a tab as part of its own layout).
TEST(CommitPoint, EveryBlankEndComesBackWhole) {
  const std::string ends[] = {
      "\r\n", " ",           "\t", "\r\n\r\n  \t\r\n", std::string("\r\n\0\0\x1a\r\n\x1a", 8), std::string(5000, '\0'),
      "\x1a", "\x1a\x1a\r\n"};
  for (const std::string& end : ends) {
    SCOPED_TRACE(testing::PrintToString(end.substr(0, 12)));
    TempDir dir;
    const std::string path = dir.file("Rio.agm");
    const std::string old = "1 2 3\r\n" + end;
    std::vector<Stop> stops = stopAtEachStep(path, old, [&] { return lockedwrites::appendLines(path, kLines).ok; });
    expectOneCommitPoint(stops, old, "1 2 3\r\n" + kLines, StoreStep::remove);
  }
}

TEST(CommitPoint, AnAppendOfManyBlocksToo) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::string lines;
  while (lines.size() < 3 * 64 * 1024) lines += kLines;
  std::vector<Stop> stops = stopAtEachStep(path, kOld, [&] { return lockedwrites::appendLines(path, lines).ok; });
  expectOneCommitPoint(stops, kOld, "1 2 3\r\n4 5 6\r\n" + lines, StoreStep::remove);
}

TEST(CommitPoint, AReplacementGivesWayAtItsRename) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::vector<Stop> stops = stopAtEachStep(path, kOld, [&] { return lockedwrites::replaceWith(path, kLines).ok; });
  expectOneCommitPoint(stops, kOld, kLines, StoreStep::rename);
}

TEST(CommitPoint, AnEditWithItsBackupGivesWayAtTheLastRename) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::vector<Stop> stops = stopAtEachStep(path, kOld, [&] {
    store::StationLock lock(path);
    std::string backup;
    return store::replaceKeepingBackup(
               lock, [](store::FileReplacement& file) { return file.write(kLines); }, backup)
        .ok;
  });
  expectOneCommitPoint(stops, kOld, kLines, StoreStep::rename);
}

}  // namespace
