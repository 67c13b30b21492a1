// The write lock: one holder at a time, a clear refusal after the wait, and what a killed
// writer left cleared away by the next holder.
#include "store/station_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "store/file_append.h"
#include "store/side_files.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Both locks live in one process, so the lock has to keep out a second holder there as well, not
// just another program.
TEST(StationLock, ASecondWriterWaitsThenIsRefusedClearly) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  store::StationLock first(path);
  ASSERT_TRUE(first.held()) << first.failure().reason;
  const auto start = std::chrono::steady_clock::now();
  store::StationLock second(path, 100ms);
  // Only a lower bound is checked: the constructor must use up its whole wait before it gives up,
  // while a slow machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(second.failure().reason, store::Problem(store::ProblemKind::lockBusy));
}

TEST(StationLock, TheLockFileGoesWithTheHolderAndAWaiterTakesOver) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  // Held by pointer so that reset() can release it at a chosen moment while the waiter is still
  // blocked.
  auto first = std::make_unique<store::StationLock>(path);
  ASSERT_TRUE(first->held());
  // The station file does not exist here, and taking the lock creates only the lock file beside
  // it.
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{".Fazenda.agm.solanta-lock"});
  bool waiterHeld = false;
  std::thread waiter([&] {
    store::StationLock second(path, 3s);
    waiterHeld = second.held();
    // The first holder removed its lock file: this one holds a new one, and a third writer
    // must still be kept out.
    store::StationLock third(path, 50ms);
    EXPECT_FALSE(third.held());
  });
  // Gives the waiter time to start waiting on the first holder's lock file. Its 3 s limit leaves
  // ample room for this pause.
  std::this_thread::sleep_for(50ms);
  first.reset();
  // The join must come before waiterHeld is read, since the other thread writes it without further
  // synchronisation.
  waiter.join();
  EXPECT_TRUE(waiterHeld);
  EXPECT_TRUE(testing_support::entryNames(dir.path()).empty());
}

// The lock has to follow the link to its target. Were it named after the path as given, two
// writers could change the same file at once under different locks.
TEST(StationLock, ALinkAndItsTargetShareOneLock) {
  TempDir dir;
  writeBytes(dir.file("Fazenda.agm"), "1\r\n");
  std::filesystem::create_symlink("Fazenda.agm", dir.file("Atalho.agm"));
  store::StationLock byTarget(dir.file("Fazenda.agm"));
  store::StationLock byLink(dir.file("Atalho.agm"), 50ms);
  EXPECT_FALSE(byLink.held());
}

TEST(StationLock, TheNextHolderRemovesOnlyThisProgramsStaleTemporaryFiles) {
  TempDir dir;
  writeBytes(dir.file("Fazenda.agm"), "1\r\n");
  // Only the first two names are this station's temporary files, with a number at the end. The
  // others differ by a missing marker, a non-numeric ending, another station's name or a backup's
  // form, and must survive.
  for (const char* name : {".Fazenda.agm.solanta-tmp.4242", ".Fazenda.agm.solanta-tmp.7", ".Fazenda.agm.XYZ123",
                           ".Fazenda.agm.solanta-tmp.x", ".Outra.agm.solanta-tmp.7", "Fazenda.agm.~1~"})
    writeBytes(dir.file(name), "resto");
  {
    // Taking the lock is all it needs: the clearing is done before the constructor returns, with
    // no write following.
    store::StationLock lock(dir.file("Fazenda.agm"));
    ASSERT_TRUE(lock.held());
  }
  EXPECT_EQ(testing_support::entryNames(dir.path()), (std::set<std::string>{"Fazenda.agm", ".Fazenda.agm.XYZ123",
                                                            ".Fazenda.agm.solanta-tmp.x", ".Outra.agm.solanta-tmp.7",
                                                            "Fazenda.agm.~1~"}));
  EXPECT_EQ(readBytes(dir.file("Fazenda.agm")), "1\r\n");
}

TEST(StationLock, TheNextHolderUndoesTheAppendOfAKilledWriter) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  const std::string old = "1 2 3\r\n\x1a";
  writeBytes(path, old);
  // A separate process is needed because the writer must end without running destructors, leaving
  // its lock file and undo data behind. The step hook is set in the child only, so the parent's
  // store is unaffected.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Ends half way through writing the new bytes into the file, without cleaning up, as a
    // killed process would.
    bool cut = false;
    int writes = 0;
    // Write steps count only once the truncate step has been seen, so earlier writes, before the
    // station file is touched, do not end the child too soon. The third one after it does.
    store::setStepHookForTesting([&](store::StoreStep step) {
      if (step == store::StoreStep::truncate) cut = true;
      if (cut && step == store::StoreStep::write && ++writes == 3) ::_exit(0);
    });
    store::StationLock lock(path);
    store::FileAppend append(lock);
    append.write(std::string(200000, 'x') + "\r\n");
    append.commit();
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The old content is 8 bytes, so a size above 100000 proves that the child died after changing
  // the file and that there is something to undo.
  ASSERT_GT(readBytes(path).size(), 100000u);  // the killed append left its bytes
  ASSERT_TRUE(std::filesystem::exists(dir.file(".Fazenda.agm.solanta-append")));
  {
    store::StationLock lock(path);
    ASSERT_TRUE(lock.held());
    // Read while the lock is still held: the old bytes, Ctrl-Z included, must be back before the
    // new holder can write.
    EXPECT_EQ(readBytes(path), old);
  }
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"Fazenda.agm"});
}

TEST(StationLock, AMissingDirectoryIsNamedInTheReason) {
  TempDir dir;
  store::StationLock lock(dir.file("nada/Fazenda.agm"));
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(lock.failure().reason, store::systemProblem(ENOENT));  // the directory is what is missing
}

// A 250-byte name plus the leading dot and ".solanta-lock" would come to 264 bytes, so long names
// have to be shortened. The two names differ only in their last byte, so simply cutting them off
// would give two stations the same lock.
TEST(SideFiles, LongNamesStayWithinTheLimitAndApart) {
  const std::string a(250, 'a');
  const std::string b = std::string(249, 'a') + "b";
  EXPECT_LE(store::lockFileName(a).size(), 255u);
  // The largest 32-bit int has ten digits, the longest number the name may have to carry.
  EXPECT_LE(store::temporaryFileName(a, 2147483647).size(), 255u);
  EXPECT_NE(store::lockFileName(a), store::lockFileName(b));
  EXPECT_TRUE(store::isTemporaryFileName(store::temporaryFileName(a, 12), a));
  EXPECT_FALSE(store::isTemporaryFileName(store::temporaryFileName(a, 12), b));
  EXPECT_LE(store::backupTemporaryFileName(a, 2147483647).size(), 255u);
  EXPECT_TRUE(store::isTemporaryFileName(store::backupTemporaryFileName(a, 12), a));
  EXPECT_FALSE(store::isTemporaryFileName(store::backupTemporaryFileName(a, 12), b));
  // Zero means "not a numbered backup of this file": no digits, a stray letter among them, or
  // another file's name.
  EXPECT_EQ(store::numberedBackupNumber("F.agm.~12~", "F.agm"), 12u);
  EXPECT_EQ(store::numberedBackupNumber("F.agm.~~", "F.agm"), 0u);
  EXPECT_EQ(store::numberedBackupNumber("F.agm.~1x~", "F.agm"), 0u);
  EXPECT_EQ(store::numberedBackupNumber("G.agm.~1~", "F.agm"), 0u);
}

}  // namespace
