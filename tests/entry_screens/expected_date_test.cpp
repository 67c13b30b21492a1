// The scan that finds the date the next day of a station file must carry.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "entry_screens/expected_date.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

// Runs the scan in a scratch directory holding one station file.
class FindExpectedDate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    state_.station = records::StationName("Rio.agm", records::NameEncoding::cp850);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous_), 0); }

  testing_support::TempDir dir_;
  screens::EntryState state_;
  char previous_[4096] = {};
};

TEST_F(FindExpectedDate, TakesTheLastLine) {
  // Sixteen values behind the three of the date make the 19 fields of a stored line. The last
  // line, 31/12/1995, makes day, month and year all roll over to 1/1/1996, while roundedDate keeps
  // the month and year of the stored day.
  const std::string rest = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\r\n";
  testing_support::writeBytes("Rio.agm", "30 12 1995" + rest + "31 12 1995" + rest);
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  ASSERT_EQ(scan.status, records::FileStatus::Ok) << scan.error;
  EXPECT_EQ(state_.lastStoredDate.day, 31);
  EXPECT_EQ(state_.expectedDate.day, 1);
  EXPECT_EQ(state_.expectedDate.month, 1);
  EXPECT_EQ(state_.expectedDate.year, 1996);
  EXPECT_EQ(state_.roundedDate.monthInt, 12);
  EXPECT_EQ(state_.roundedDate.yearInt, 1995);
}

TEST_F(FindExpectedDate, AnEmptyFileScansAsZeroDate) {
  testing_support::writeBytes("Rio.agm", "");
  // Filled with nines first, so that the zeros checked below must come from the scan and not from
  // a fresh state.
  state_.expectedDate = {9, 9, 9};
  ASSERT_EQ(screens::findExpectedDate(state_).status, records::FileStatus::Ok);
  EXPECT_EQ(state_.expectedDate.day, 0);
  EXPECT_EQ(state_.expectedDate.month, 0);
  EXPECT_EQ(state_.expectedDate.year, 0);
}

TEST_F(FindExpectedDate, ADamagedFileNamesFileAndLineAndSetsNothing) {
  const std::string rest = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\r\n";
  testing_support::writeBytes("Rio.agm", "1 1 1995" + rest + "2 x 1995" + rest);
  state_.expectedDate = {9, 9, 9};
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  EXPECT_EQ(scan.status, records::FileStatus::Damaged);
  EXPECT_EQ(scan.error.path, "Rio.agm");
  EXPECT_EQ(scan.error.kind, store::ProblemKind::badNumber);
  EXPECT_EQ(scan.error.line, 2);
  // Still the 9 set above: the good first line, which alone would lead to day 2, must not leak
  // into the state when a later line is damaged.
  EXPECT_EQ(state_.expectedDate.day, 9);
}

TEST_F(FindExpectedDate, ADirectoryIsUnreadable) {
  // A directory of that name exists, so this is a failed read and not a missing file; the system's
  // error code is passed on in systemError.
  ASSERT_EQ(::mkdir("Rio.agm", 0700), 0);
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  EXPECT_EQ(scan.status, records::FileStatus::Unreadable);
  EXPECT_EQ(scan.error.path, "Rio.agm");
  EXPECT_EQ(scan.error.systemError, EISDIR);
}

}  // namespace
