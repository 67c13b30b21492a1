// Writes through the file store: complete new bytes, or the old bytes and a reason.
#include "store/file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "locked_writes.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using store::WriteFault;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

const std::string kOld = "1 2 3\r\n4 5 6\r\n";
const std::string kLine = "7 8 9\r\n";

using lockedwrites::appendLine;
using lockedwrites::appendLines;
using lockedwrites::FaultGuard;
using lockedwrites::replaceWith;

int entriesIn(const std::string& directory) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

class FileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("Fazenda.agm");
    writeBytes(path, kOld);
  }
  TempDir dir;
  std::string path;
};

TEST_F(FileStore, AppendAddsTheLineAtTheEnd) {
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);
}

TEST_F(FileStore, AppendStartsANewLineAfterAnUnendedLastLine) {
  writeBytes(path, "1 2 3");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), "1 2 3\r\n" + kLine);

  writeBytes(path, "1 2 3\n");  // a lone LF ends a line: nothing added
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), "1 2 3\n" + kLine);

  writeBytes(path, "");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kLine);
}

TEST_F(FileStore, AppendWritesInPlaceOfTrailingCtrlZ) {
  // Readers stop at a Ctrl-Z, so a line behind one would never be read.
  writeBytes(path, kOld + "\x1a");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);

  writeBytes(path, "1 2 3\x1a\x1a");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), "1 2 3\r\n" + kLine);

  // A long run of them, and a file of nothing else, go as a whole.
  writeBytes(path, kOld + std::string(200, '\x1a'));
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);

  writeBytes(path, std::string(130, '\x1a'));
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kLine);

  // An editor that adds a last line end behind the Ctrl-Z: the blanks behind it go too.
  writeBytes(path, kOld + "\x1a\r\n");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);

  writeBytes(path, kOld + "\x1a \x1a\n\n");
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);
}

TEST_F(FileStore, AppendRefusesAFileWithTextBehindACtrlZ) {
  // The day would land where no reader looks: refused, the file as it was.
  for (const std::string& bytes : {kOld + "\x1a" + kOld, "\x1a" + kLine, kOld + std::string(70000, ' ') + "\x1a" "9\r\n"}) {
    writeBytes(path, bytes);
    store::WriteResult result = appendLine(path, kLine);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason.kind, store::ProblemKind::hiddenText) << result.reason;
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_FALSE(appendLines(path, kLine + kLine).ok);
    EXPECT_EQ(readBytes(path), bytes);
  }
}

TEST_F(FileStore, AppendNeverCreatesAFile) {
  std::string missing = dir.file("Outra.agm");
  store::WriteResult result = appendLine(missing, kLine);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason.systemError, ENOENT) << result.reason;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FileStore, AppendRefusesWhatIsNoRegularFile) {
  std::string directory = dir.file("Pasta.agm");
  ASSERT_EQ(::mkdir(directory.c_str(), 0755), 0);
  EXPECT_FALSE(appendLine(directory, kLine).ok);
  std::string pipe = dir.file("Cano.agm");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(appendLine(pipe, kLine).ok);  // and does not wait for a reader
}

TEST_F(FileStore, ReplaceWritesTheNewBytesAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(replaceWith(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kLine);
  EXPECT_EQ(entriesIn(dir.path()), 1);
  std::string fresh = dir.file("Nova.agm");
  ASSERT_TRUE(replaceWith(fresh, kLine).ok);
  EXPECT_EQ(readBytes(fresh), kLine);
}

TEST_F(FileStore, ReplaceKeepsPermissionsAndLinks) {
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string link = dir.file("Atalho.agm");
  ASSERT_EQ(::symlink("Fazenda.agm", link.c_str()), 0);
  ASSERT_TRUE(replaceWith(link, kLine).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readBytes(path), kLine);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FileStore, ReplaceOverADirectoryFailsAndCleansUp) {
  std::string directory = dir.file("Pasta.agm");
  ASSERT_EQ(::mkdir(directory.c_str(), 0755), 0);
  store::WriteResult result = replaceWith(directory, kLine);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason.systemError, EISDIR) << result.reason;
  EXPECT_TRUE(std::filesystem::is_directory(directory));
  EXPECT_EQ(entriesIn(dir.path()), 2);  // Fazenda.agm and Pasta.agm, no temporary file
}

TEST_F(FileStore, ReplaceInAMissingDirectoryFails) {
  EXPECT_FALSE(replaceWith(dir.file("nada/Config.agm"), kLine).ok);
}

// Every fault, with both kinds of write: an error with a reason, the old bytes intact and
// no temporary file left behind.
TEST_F(FileStore, EveryFaultKeepsThePreviousBytes) {
  const auto systemError = [](int error) { return store::systemProblem(error); };
  const std::pair<WriteFault, store::Problem> faults[] = {
      {WriteFault::NoSpace, systemError(ENOSPC)},
      {WriteFault::NoPermission, systemError(EACCES)},
      {WriteFault::ShortWrite, store::Problem(store::ProblemKind::incompleteWrite)},
      {WriteFault::SyncFailure, systemError(EIO)},
  };
  const std::string old = kOld + "\x1a \x1a\r\n";  // a tail the append would write over
  for (auto [fault, reason] : faults) {
    for (bool append : {true, false}) {
      writeBytes(path, old);
      store::WriteResult result;
      {
        FaultGuard guard(fault);
        result = append ? appendLine(path, kLine)
                        : replaceWith(path, kLine);
      }
      SCOPED_TRACE(std::string(append ? "append, " : "replace, ") + std::to_string(static_cast<int>(fault)));
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.reason, reason);
      EXPECT_EQ(readBytes(path), old);
      EXPECT_EQ(entriesIn(dir.path()), 1);
    }
  }
}

TEST_F(FileStore, FileRemovedBeforeTheAppendIsReportedNotRecreated) {
  store::WriteResult result;
  {
    FaultGuard guard(WriteFault::FileRemoved);
    result = appendLine(path, kLine);
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, store::systemProblem(ENOENT));
  EXPECT_FALSE(std::filesystem::exists(path));  // no file with a single, out-of-place line
}

TEST_F(FileStore, FileRemovedBeforeAReplaceIsCreatedAnew) {
  FaultGuard guard(WriteFault::FileRemoved);
  ASSERT_TRUE(replaceWith(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kLine);
}

TEST_F(FileStore, AfterAFaultTheNextWriteWorks) {
  {
    FaultGuard guard(WriteFault::NoSpace);
    EXPECT_FALSE(appendLine(path, kLine).ok);
  }
  ASSERT_TRUE(appendLine(path, kLine).ok);
  EXPECT_EQ(readBytes(path), kOld + kLine);
}

}  // namespace
