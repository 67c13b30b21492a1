// Stored days replaced, dropped and added by rewriting the file: every byte not named stays,
// the old file is kept as a numbered backup first, and a failed backup changes nothing.
#include "records/station_editor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/problems.h"
#include "store/backed_up_replacement.h"
#include "records/station_file.h"
#include "store/write_fault.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::writeBytes;

records::DailyRecord dayOf(double day, double month, double year, double dryBulb = 25) {
  records::DailyRecord r{};
  r.day = day;
  r.month = month;
  r.year = year;
  r.dryBulbTemp = dryBulb;
  return r;
}
std::string lineOf(double day, double month, double year, double dryBulb = 25) {
  return *records::formatStationLine(dayOf(day, month, year, dryBulb));
}

class StationEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous), 0); }
  std::string commit(records::StationEditor& editor) {
    std::string backup;
    store::WriteResult written = editor.commit(backup);
    EXPECT_TRUE(written.ok) << written.reason;
    return backup;
  }
  testing_support::TempDir dir;
  char previous[4096] = {};
};

// Three days as a hand-edited file may hold them: plain numbers with a lone LF, and an end
// mark behind the last line.
const std::string kFirst = "1 1 1995 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
const std::string kSecond = lineOf(2, 1, 1995);
const std::string kThird = "3 1 1995 22 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
const std::string kFile = kFirst + kSecond + kThird + "\x1a";

TEST_F(StationEditing, ReadsTheDatesAndLinesOfEveryStoredDay) {
  writeBytes("Rio.agm", kFile);
  records::StationEditor editor("Rio.agm");
  ASSERT_TRUE(editor.status().ok) << editor.status().reason;
  ASSERT_EQ(editor.days().size(), 3u);
  EXPECT_EQ(editor.days()[0].date, (records::Date{1, 1, 1995}));
  EXPECT_EQ(editor.days()[2].date, (records::Date{3, 1, 1995}));
  EXPECT_EQ(editor.days()[2].line, 3);
  EXPECT_EQ(editor.find({2, 1, 1995}), 1u);
  EXPECT_EQ(editor.find({4, 1, 1995}), std::nullopt);
  EXPECT_EQ(editor.expected(), (records::Date{4, 1, 1995}));
}

// The readers take a day as its nineteen values, wherever its lines end: a day split over two
// lines by hand is one day, replaced or dropped whole.
// A day split over two lines is damage: the editor refuses every change but the mend, the
// file cut behind a whole day before the damage.
TEST_F(StationEditing, ADaySplitOverTwoLinesIsDamageThatOnlyACutMends) {
  const std::string split = kSecond.substr(0, 180) + "\r\n" + kSecond.substr(180);
  writeBytes("Rio.agm", kFirst + split + kThird);
  {
    records::StationEditor editor("Rio.agm");
    EXPECT_FALSE(editor.status().ok);
    EXPECT_EQ(editor.status().reason.path, "Rio.agm");
    EXPECT_EQ(editor.status().reason.line, 2);
    EXPECT_TRUE(editor.damaged());
    EXPECT_EQ(editor.damageLine(), 2);
    ASSERT_EQ(editor.days().size(), 1u);  // the whole day before the damage
    std::string backup;
    EXPECT_FALSE(editor.commit(backup).ok);
    EXPECT_FALSE(editor.cutOffDamage(2));
  }
  EXPECT_EQ(readBytes("Rio.agm"), kFirst + split + kThird);
  writeBytes("Rio.agm", kFirst + kSecond + kThird.substr(0, 20) + "\n" + kThird.substr(20));
  records::StationEditor editor("Rio.agm");
  ASSERT_EQ(editor.days().size(), 2u);
  ASSERT_TRUE(editor.cutOffDamage(2));
  commit(editor);
  EXPECT_EQ(readBytes("Rio.agm"), kFirst + kSecond);
}

TEST_F(StationEditing, AReplacedDayChangesOnlyItsOwnBytes) {
  writeBytes("Rio.agm", kFile);
  {
    records::StationEditor editor("Rio.agm");
    editor.replace(1, lineOf(2, 1, 1995, 31));
    EXPECT_EQ(commit(editor), "Rio.agm.~1~");
  }  // the lock goes with the editor
  EXPECT_EQ(readBytes("Rio.agm"), kFirst + lineOf(2, 1, 1995, 31) + kThird + "\x1a");
  EXPECT_EQ(readBytes("Rio.agm.~1~"), kFile);

  // The first and the last day, and days appended behind the last one, before the end mark.
  records::StationEditor again("Rio.agm");
  again.replace(0, lineOf(1, 1, 1995, 30));
  again.replace(2, lineOf(3, 1, 1995, 32));
  again.append(lineOf(4, 1, 1995), {4, 1, 1995});
  EXPECT_EQ(again.expected(), (records::Date{5, 1, 1995}));
  again.append(lineOf(5, 1, 1995), {5, 1, 1995});
  EXPECT_EQ(commit(again), "Rio.agm.~2~");
  EXPECT_EQ(readBytes("Rio.agm"), lineOf(1, 1, 1995, 30) + lineOf(2, 1, 1995, 31) + lineOf(3, 1, 1995, 32) +
                                      lineOf(4, 1, 1995) + lineOf(5, 1, 1995) + "\x1a");
  EXPECT_EQ(readBytes("Rio.agm.~1~"), kFile);
}

TEST_F(StationEditing, BlanksBehindTheLastDayAreNoDayAndStayBehindTheDays) {
  writeBytes("Rio.agm", kSecond + "\r\n \r\n\x1a\r\n");
  records::StationEditor editor("Rio.agm");
  ASSERT_EQ(editor.days().size(), 1u);
  editor.append(lineOf(3, 1, 1995), {3, 1, 1995});
  commit(editor);
  EXPECT_EQ(readBytes("Rio.agm"), kSecond + lineOf(3, 1, 1995) + "\r\n \r\n\x1a\r\n");
}

// A last line without its line end may be a day cut short: the file is damaged there.
TEST_F(StationEditing, ALastLineWithoutItsLineEndIsDamage) {
  writeBytes("Rio.agm", kFirst + kSecond.substr(0, kSecond.size() - 2));
  records::StationEditor editor("Rio.agm");
  EXPECT_TRUE(editor.damaged());
  EXPECT_EQ(editor.damageLine(), 2);
  EXPECT_EQ(editor.days().size(), 1u);
}

TEST_F(StationEditing, KeepingTheFirstDaysDropsTheRestAndTheEndMark) {
  writeBytes("Rio.agm", kFile);
  records::StationEditor editor("Rio.agm");
  editor.keepFirst(1);
  commit(editor);
  EXPECT_EQ(readBytes("Rio.agm"), kFirst);
  EXPECT_EQ(readBytes("Rio.agm.~1~"), kFile);
}

TEST_F(StationEditing, ADateStoredTwiceIsNotFound) {
  writeBytes("Rio.agm", kSecond + kSecond);
  records::StationEditor editor("Rio.agm");
  EXPECT_EQ(editor.find({2, 1, 1995}), std::nullopt);
  EXPECT_TRUE(editor.storedTwice({2, 1, 1995}));
  EXPECT_FALSE(editor.storedTwice({3, 1, 1995}));
}

TEST_F(StationEditing, UnreadableAndDamagedFilesAreRefusedWithTheirName) {
  records::StationEditor missing("Nada.agm");
  EXPECT_FALSE(missing.status().ok);
  EXPECT_EQ(missing.status().reason.path, "Nada.agm") << missing.status().reason;
  EXPECT_EQ(missing.status().reason.systemError, ENOENT);
  writeBytes("Rio.agm", kFirst + "x 1 1995\r\n");
  records::StationEditor damaged("Rio.agm");
  EXPECT_EQ(damaged.status().reason.path, "Rio.agm");
  EXPECT_EQ(damaged.status().reason.kind, store::ProblemKind::badNumber);
  EXPECT_EQ(damaged.status().reason.line, 2);
  EXPECT_EQ(damaged.status().reason.token, "x");
  std::string backup;
  EXPECT_FALSE(damaged.commit(backup).ok);
  EXPECT_EQ(readBytes("Rio.agm"), kFirst + "x 1 1995\r\n");
}

TEST_F(StationEditing, ABackupThatFailsLeavesTheFileAsItWas) {
  writeBytes("Rio.agm", kFile);
  for (store::WriteFault fault : {store::WriteFault::NoSpace, store::WriteFault::ShortWrite, store::WriteFault::SyncFailure}) {
    records::StationEditor editor("Rio.agm");
    editor.keepFirst(1);
    std::string backup;
    store::setWriteFaultForTesting(fault);
    store::WriteResult written = editor.commit(backup);
    store::setWriteFaultForTesting(store::WriteFault::None);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason.path, "Rio.agm");
    EXPECT_TRUE(written.reason.duringBackup) << written.reason;
    EXPECT_EQ(backup, "");
    EXPECT_EQ(readBytes("Rio.agm"), kFile);
    EXPECT_FALSE(std::filesystem::exists("Rio.agm.~1~"));
  }
}

TEST_F(StationEditing, NothingIsWrittenWithoutCommit) {
  writeBytes("Rio.agm", kFile);
  {
    records::StationEditor editor("Rio.agm");
    editor.keepFirst(1);
    editor.append(lineOf(2, 1, 1995), {2, 1, 1995});
  }
  EXPECT_EQ(readBytes("Rio.agm"), kFile);
  EXPECT_FALSE(std::filesystem::exists("Rio.agm.~1~"));
}

TEST_F(StationEditing, TheEditorHoldsTheFilesLockFromTheStart) {
  writeBytes("Rio.agm", kFile);
  auto held = std::make_unique<store::StationLock>("Rio.agm");
  ASSERT_TRUE(held->held());
  std::atomic<bool> opened = false;
  std::thread editing([&] {
    records::StationEditor editor("Rio.agm");
    opened = true;
    EXPECT_TRUE(editor.status().ok) << editor.status().reason;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(opened);  // still waiting for the lock
  held.reset();
  editing.join();
  EXPECT_TRUE(opened);
}

}  // namespace
