// The note of an append undoes that append only: a file changed since in any other way is
// left alone, a note that cannot be made stops the append, and the note stays small.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console/cp850.h"
#include "locked_writes.h"
#include "store/file_store.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using store::LeftoverAppend;
using store::StoreStep;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
namespace fs = std::filesystem;

const std::string kOld = "1 2 3\r\n\x1a";
const std::string kLines = "7 8 9\r\n";

// An append through `path` stopped (as by a kill) once its note is sealed and the file cut,
// before its new bytes are in: the note is left for the next writer.
void appendStoppedInTheFile(const std::string& path) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool cut = false;
    store::setStepHookForTesting([&](StoreStep step) {
      if (step == StoreStep::truncate) cut = true;
      if (cut && step == StoreStep::write) ::_exit(0);
    });
    lockedwrites::appendLines(path, kLines);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the append did not stop in the file";
}

LeftoverAppend leftoverFound(const std::string& path) {
  store::StationLock lock(path);
  EXPECT_TRUE(lock.held()) << lock.failure().reason;
  return lock.leftover();
}

TEST(AppendNote, AStoppedAppendIsTakenBackByTheNextWriter) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  appendStoppedInTheFile(path);
  ASSERT_NE(readBytes(path), kOld);
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::undone);
  EXPECT_EQ(readBytes(path), kOld);
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"Rio.agm"});
}

TEST(AppendNote, DaysStoredThroughAnotherNameOfTheFileAreLeftAlone) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  fs::create_hard_link(path, dir.file("Outro.agm"));
  appendStoppedInTheFile(path);
  // Through the other name no note is seen: its writer appends its own day.
  ASSERT_TRUE(lockedwrites::appendLines(dir.file("Outro.agm"), "4 5 6\r\n").ok);
  const std::string theirs = readBytes(path);
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::leftAlone);
  EXPECT_EQ(readBytes(path), theirs);
  EXPECT_FALSE(fs::exists(dir.file(".Rio.agm.solanta-append")));
}

TEST(AppendNote, AFilePutBackByACopyOverItIsLeftAlone) {
  const std::string copies[] = {"1 2 3\r\n4 5 6\r\n7 8 9\r\n", "9 9 9\r\n", ""};
  for (const std::string& copy : copies) {
    TempDir dir;
    const std::string path = dir.file("Rio.agm");
    writeBytes(path, kOld);
    appendStoppedInTheFile(path);
    writeBytes(path, copy);  // cp over the same inode
    EXPECT_EQ(leftoverFound(path), LeftoverAppend::leftAlone);
    EXPECT_EQ(readBytes(path), copy);
  }
}

TEST(AppendNote, AnotherFileUnderTheNameIsLeftAlone) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  appendStoppedInTheFile(path);
  fs::remove(path);
  writeBytes(path, "4 5 6\r\n");  // a new file (which may get the same inode number)
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::leftAlone);
  EXPECT_EQ(readBytes(path), "4 5 6\r\n");
}

TEST(AppendNote, ADamagedNoteTouchesNothing) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  appendStoppedInTheFile(path);
  const std::string stopped = readBytes(path);
  const std::string note = dir.file(".Rio.agm.solanta-append");
  std::string bytes = readBytes(note);
  bytes[bytes.size() - 2] ^= 1;  // a new byte changed: its checksum no longer holds
  writeBytes(note, bytes);
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::leftAlone);
  EXPECT_EQ(readBytes(path), stopped);

  writeBytes(note, "solanta-append 1 2 3 4 5\n");  // an older note's form, or any text
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::none);
  EXPECT_EQ(readBytes(path), stopped);
  EXPECT_FALSE(fs::exists(note));
}

TEST(AppendNote, NoAppendWithoutItsNote) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  fs::create_directory(dir.file(".Rio.agm.solanta-append"));  // the note's name is taken
  store::WriteResult result = lockedwrites::appendLines(path, kLines);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(readBytes(path), kOld);
}

TEST(AppendNote, ANoteThatCannotBeRemovedIsAFailureAndTheFileIsPutBack) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  {
    lockedwrites::FaultGuard guard(store::WriteFault::RemoveFailure);
    store::WriteResult result = lockedwrites::appendLines(path, kLines);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, store::systemProblem(EIO));
  }
  EXPECT_EQ(readBytes(path), kOld);
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::none);  // the note left behind no longer undoes anything
  EXPECT_EQ(readBytes(path), kOld);
  ASSERT_TRUE(lockedwrites::appendLines(path, kLines).ok);
  EXPECT_EQ(readBytes(path), "1 2 3\r\n" + kLines);
}

TEST(AppendNote, ALongBlankEndTakesAFewBytesOfTheNote) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  const std::string old = "1 2 3\r\n" + std::string(4 << 20, '\0');
  writeBytes(path, old);
  std::uintmax_t noteSize = 0;
  store::setStepHookForTesting([&](StoreStep step) {
    if (step == StoreStep::remove) noteSize = fs::file_size(dir.file(".Rio.agm.solanta-append"));
  });
  ASSERT_TRUE(lockedwrites::appendLines(path, kLines).ok);
  store::setStepHookForTesting({});
  EXPECT_LT(noteSize, 200u);
  EXPECT_EQ(readBytes(path), "1 2 3\r\n" + kLines);
}

// A gigabyte of NUL bytes behind the last day, sparse on disk: undone, the append gives them
// back as a hole, never written densely (which would fill the disk the undo is there to save),
// and the file is as it was, byte for byte.
TEST(AppendNote, ASparseNulEndComesBackAsAHole) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, "1 2 3\r\n");
  constexpr off_t kTail = off_t{1} << 30;
  ASSERT_EQ(::truncate(path.c_str(), 7 + kTail), 0);
  appendStoppedInTheFile(path);
  EXPECT_EQ(leftoverFound(path), LeftoverAppend::undone);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 7 + kTail);
  EXPECT_LT(st.st_blocks * 512, off_t{1} << 20) << "the NUL end was written back densely";
  std::string start(16, 'x');
  const int fd = ::open(path.c_str(), O_RDONLY);
  EXPECT_EQ(::pread(fd, start.data(), start.size(), 0), 16);
  ::close(fd);
  EXPECT_EQ(start, std::string("1 2 3\r\n") + std::string(9, '\0'));
}

// A file its owner set read-only is not written, even by root, who may write anything.
TEST(AppendNote, AReadOnlyFileIsRefusedToEveryone) {
  TempDir dir;
  const std::string path = dir.file("Rio.agm");
  writeBytes(path, kOld);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  store::WriteResult result = lockedwrites::appendLines(path, kLines);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, store::systemProblem(EACCES));
  EXPECT_EQ(readBytes(path), kOld);
}

}  // namespace
