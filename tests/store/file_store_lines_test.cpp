// Appending many lines at once in place: the old bytes and all new lines, or the old bytes alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/file_store.h"
#include "locked_writes.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using store::WriteFault;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Two whole CRLF lines handed over in one call, so a tail mended wrongly or a batch cut short
// shows up in the byte comparison.
const std::string kLines = "7 8 9\r\n10 11 12\r\n";

using lockedwrites::appendLines;
using lockedwrites::FaultGuard;

// Each case is an old tail and the exact bytes expected after the append. What stands behind the
// last line end is dropped, a missing line end is supplied, and the new lines follow directly. NUL
// bytes that belong to the last line stay: "1 2 3" plus two NULs is 7 bytes, and 9 once CR LF is
// added, hence the explicit lengths.
TEST(AppendLinesInPlace, TheTailIsMendedAsForASingleLine) {
  struct Case {
    const char* what;
    std::string old;
    std::string expected;
  };
  const Case cases[] = {
      {"whole lines", "1 2 3\r\n", "1 2 3\r\n" + kLines},
      {"no last line end", "1 2 3", "1 2 3\r\n" + kLines},
      {"Ctrl-Z at the end", "1 2 3\r\n\x1a\x1a", "1 2 3\r\n" + kLines},
      {"a long run of Ctrl-Z", "1 2 3\r\n" + std::string(200, '\x1a'), "1 2 3\r\n" + kLines},
      {"Ctrl-Z and a line end", "1 2 3\r\n\x1a\n", "1 2 3\r\n" + kLines},
      {"empty file", "", kLines},
      {"blank lines behind the last", "1 2 3\r\n\r\n  \r\n", "1 2 3\r\n" + kLines},
      {"NUL bytes behind the last line", "1 2 3\r\n" + std::string(40, '\0'), "1 2 3\r\n" + kLines},
      {"a lone LF, then NUL bytes and Ctrl-Z", "1 2 3\n\0\x1a\0", "1 2 3\n" + kLines},
      {"nothing but blanks", "\r\n \0\r\n", kLines},
      {"NUL bytes on the last line", std::string("1 2 3\0\0", 7), std::string("1 2 3\0\0\r\n", 9) + kLines},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh for each case, so no case starts from the result of the one before.
    writeBytes(dir.file("Rio.agm"), c.old);
    store::WriteResult result = appendLines(dir.file("Rio.agm"), kLines);
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(readBytes(dir.file("Rio.agm")), c.expected);
  }
}

TEST(AppendLinesInPlace, FailuresLeaveTheOldBytesAndNoTemporaryFile) {
  TempDir dir;
  // Ends in Ctrl-Z, a byte the append writes over, so keeping the old bytes takes more than
  // cutting the file back to its old length.
  const std::string old = "1 2 3\r\n\x1a";
  for (WriteFault fault : {WriteFault::NoSpace, WriteFault::ShortWrite, WriteFault::NoPermission,
                           WriteFault::SyncFailure}) {
    writeBytes(dir.file("Rio.agm"), old);
    // Set only after the old bytes are down, and cleared at the end of each round before the next
    // one prepares its file.
    FaultGuard guard(fault);
    store::WriteResult result = appendLines(dir.file("Rio.agm"), kLines);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.any());
    EXPECT_EQ(readBytes(dir.file("Rio.agm")), old);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    // Only Rio.agm remains: appendLines has already destroyed its lock and its append on return,
    // so their side files must be gone too, even on failure.
    EXPECT_EQ(entries, 1);
  }
}

TEST(AppendLinesInPlace, TheFileIsNeverCreatedAndMustBeARegularFile) {
  TempDir dir;
  EXPECT_FALSE(appendLines(dir.file("Rio.agm"), kLines).ok);
  EXPECT_FALSE(std::filesystem::exists(dir.file("Rio.agm")));
  writeBytes(dir.file("Rio.agm"), "1\r\n");
  {
    // Here the file exists when the call starts and disappears before the append, unlike the plain
    // missing file above. Neither case may leave a new file holding only the appended lines.
    FaultGuard guard(WriteFault::FileRemoved);
    EXPECT_FALSE(appendLines(dir.file("Rio.agm"), kLines).ok);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("Rio.agm")));
  std::filesystem::create_directory(dir.file("Pasta.agm"));
  store::WriteResult directory = appendLines(dir.file("Pasta.agm"), kLines);
  EXPECT_FALSE(directory.ok);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("Pasta.agm")));
}

}  // namespace
