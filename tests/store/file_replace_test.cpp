// Replacements streamed through a temporary file, numbered backups and output files:
// special files are never replaced, and nothing is left behind.
#include "store/file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "support/problems.h"
#include "store/numbered_backup.h"
#include "store/output_file.h"
#include "locked_writes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

TEST(FileReplacement, OldBytesAreCopiedInBlocksBeforeTheNewOnes) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  std::string old;
  // The 30000 lines come to 198890 bytes: 138890 digits and two line-end bytes for each number.
  for (int i = 0; i < 30000; ++i) old += std::to_string(i) + "\r\n";  // several blocks
  writeBytes(path, old);
  store::StationLock lock(path);
  store::WriteResult result = store::replaceFileStreaming(lock, [&](store::FileReplacement& file) {
    EXPECT_EQ(file.oldSize(), old.size());
    // The last seven bytes are the line "29999\r\n", so the result runs on from "29998\r\n"
    // straight into "fim\r\n". A failed copy has to be returned here, since the fill's result is
    // what tells the replacement to go ahead or stop.
    if (store::WriteResult copied = file.copyOld(old.size() - 7); !copied.ok) return copied;
    return file.write("fim\r\n");
  });
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(readBytes(path), old.substr(0, old.size() - 7) + "fim\r\n");
  // The lock is still held at this point, so its own file stands beside the station file; a
  // leftover temporary would be a third name.
  EXPECT_EQ(testing_support::entryNames(dir.path()), (std::set<std::string>{"Fazenda.agm", ".Fazenda.agm.solanta-lock"}));
}

TEST(FileReplacement, AFailedFillLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  writeBytes(path, "1\r\n");
  {
    store::StationLock lock(path);
    store::WriteResult result = store::replaceFileStreaming(lock, [](store::FileReplacement& file) {
      // These bytes are handed over before the fill reports failure, so the test covers a
      // replacement given up halfway, not one that never began.
      file.write(std::string(100000, 'x'));
      return store::failed(store::ProblemKind::incompleteWrite);
    });
    EXPECT_EQ(result.reason, store::Problem(store::ProblemKind::incompleteWrite));  // the fill's own
  }
  EXPECT_EQ(readBytes(path), "1\r\n");
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"Fazenda.agm"});
}

TEST(FileReplacement, SpecialFilesAreRefusedAndStayAsTheyWere) {
  TempDir dir;
  const std::string fifo = dir.file("Cano.agm");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/null", dir.file("Nulo.agm"));
  // One path is a pipe itself and the other a link that leads to a device, so the refusal has to
  // look at what the name resolves to as well as at the name.
  for (const std::string& path : {fifo, dir.file("Nulo.agm")}) {
    store::StationLock lock(path);
    store::WriteResult result = store::replaceFile(lock, "1\r\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, store::Problem(store::ProblemKind::notRegularFile));
  }
  struct stat st;
  // lstat looks at the name itself, so a regular file renamed over the pipe would show here; stat
  // on the device checks that the link's target was not replaced either.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Nulo.agm")));
}

TEST(NumberedBackup, EachCopyTakesTheNextNumberAndNoneIsWrittenOver) {
  TempDir dir;
  const std::string path = dir.file("Fazenda.agm");
  writeBytes(path, "primeiro\r\n");
  // A mode unlike the usual default, so that the check on the copy at the end shows it was carried
  // over from the station file.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  store::StationLock lock(path);
  std::string backup;
  ASSERT_TRUE(store::keepNumberedBackup(lock, backup).ok);
  EXPECT_EQ(backup, dir.file("Fazenda.agm.~1~"));
  // Leaves a gap after copy 1: the next number is one above the highest present, 7 + 1 = 8, and
  // the free numbers 2 to 6 are not filled.
  writeBytes(dir.file("Fazenda.agm.~7~"), "antigo");
  writeBytes(path, "segundo\r\n");
  ASSERT_TRUE(store::keepNumberedBackup(lock, backup).ok);
  EXPECT_EQ(backup, dir.file("Fazenda.agm.~8~"));
  EXPECT_EQ(readBytes(dir.file("Fazenda.agm.~1~")), "primeiro\r\n");
  EXPECT_EQ(readBytes(dir.file("Fazenda.agm.~7~")), "antigo");
  EXPECT_EQ(readBytes(dir.file("Fazenda.agm.~8~")), "segundo\r\n");
  struct stat st;
  ASSERT_EQ(::stat(backup.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // With no file there is nothing to copy, which counts as success. The variable still held the
  // name of copy 8, so finding it empty shows that the call clears it.
  store::StationLock none(dir.file("Nova.agm"));
  ASSERT_TRUE(store::keepNumberedBackup(none, backup).ok);
  EXPECT_TRUE(backup.empty());
}

TEST(OutputFile, APipeIsWrittenIntoAndStaysAPipe) {
  TempDir dir;
  const std::string fifo = dir.file("saida.svg");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::string received;
  // A pipe needs both ends open, so the reader runs in its own thread while this one writes. It
  // gets to the end of its input once the writer closes, and only after the join may its string be
  // read.
  std::thread reader([&] { received = readBytes(fifo); });
  store::WriteResult result = store::writeOutputFile(fifo, "<svg/>\n");
  reader.join();
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(received, "<svg/>\n");
  struct stat st;
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"saida.svg"});
}

TEST(OutputFile, ADeviceIsWrittenIntoAndItsErrorReported) {
  TempDir dir;
  // On Linux a write to /dev/full fails with ENOSPC, which gives a disk-full error without filling
  // a disk.
  std::filesystem::create_symlink("/dev/full", dir.file("cheio.svg"));
  store::WriteResult result = store::writeOutputFile(dir.file("cheio.svg"), "<svg/>\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, store::systemProblem(ENOSPC));
  struct stat st;
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("cheio.svg")));
  // The same path through a device that accepts its bytes must succeed, so devices as such are not
  // refused for output, unlike station files.
  EXPECT_TRUE(store::writeOutputFile("/dev/null", "x").ok);
}

TEST(OutputFile, ARegularFileIsReplacedWhole) {
  TempDir dir;
  writeBytes(dir.file("saida.svg"), "velho");
  ASSERT_TRUE(store::writeOutputFile(dir.file("saida.svg"), "novo").ok);
  EXPECT_EQ(readBytes(dir.file("saida.svg")), "novo");
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"saida.svg"});
}

}  // namespace

namespace {

// Root replacing another user's file (truncate, --replace, Inicia Arquivo): the file stays
// that user's, with its group and mode, so that user's next write is not refused.
TEST(FileReplacementOwner, AReplacedFileKeepsItsOwnerGroupAndMode) {
  // Only root may give a file away with chown.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  testing_support::writeBytes(path, "1\r\n");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // The new bytes arrive in another file renamed over the old one, which would belong to root
  // unless owner, group and mode were carried across.
  ASSERT_TRUE(lockedwrites::replaceWith(path, "2\r\n").ok);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  // The wider mask also takes in the set-id and sticky bits, so none may appear on the new file.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testing_support::readBytes(path), "2\r\n");
}

TEST(FileReplacementOwner, AFileSetReadOnlyIsNotReplacedEvenByRoot) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  testing_support::writeBytes(path, "1\r\n");
  // Neither a rename, which needs rights on the directory only, nor root's own writes are stopped
  // by this mode, so the EACCES expected below must come from a check the store makes itself.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  store::WriteResult result = lockedwrites::replaceWith(path, "2\r\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, store::systemProblem(EACCES));
  EXPECT_EQ(testing_support::readBytes(path), "1\r\n");
}

}  // namespace
