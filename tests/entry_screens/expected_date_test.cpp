// The date the next day of a station file must carry, and the scan that finds it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "entry_screens/expected_date.h"
#include "support/temp_dir.h"

namespace {

using kit::DateValue;

struct NextDateCase {
  DateValue last;
  DateValue expected;
};

TEST(NextExpectedDate, FollowsTheMonthLengths) {
  const NextDateCase cases[] = {
      {{31, 12, 1994}, {1, 1, 1995}},
      {{31, 1, 1995}, {1, 2, 1995}},
      {{30, 1, 1995}, {31, 1, 1995}},
      {{30, 4, 1995}, {1, 5, 1995}},
      {{1, 1, 1995}, {2, 1, 1995}},
      {{28, 2, 1996}, {29, 2, 1996}},
      {{29, 2, 1996}, {1, 3, 1996}},
      {{28, 2, 1995}, {1, 3, 1995}},
      {{28, 2, 1900}, {29, 2, 1900}},   // every year divisible by 4 has a 29 February
      {{31, 12, 94}, {1, 1, 95}},
      {{31, 12, 99}, {1, 1, 100}},
      {{31, 4, 1995}, {31, 4, 1995}},   // beyond the month: unchanged
      {{0, 0, 0}, {0, 0, 0}},           // a month without length: unchanged
      {{5, 13, 1995}, {5, 13, 1995}},
      {{30.5, 4, 1995}, {30.5, 4, 1995}},  // between N - 1 and N: unchanged
      {{0, 1, 1995}, {1, 1, 1995}},
      {{31, 11.6, 1995}, {1, 1, 1996}},  // the month as rounded says December
      {{30, 0.6, 1995}, {31, 0.6, 1995}},
      {{5, 1, 40000}, {5, 1, 40000}},    // a year beyond the date integers: no length
  };
  for (const NextDateCase& c : cases) {
    DateValue next = screens::nextExpectedDate(c.last);
    EXPECT_EQ(next.day, c.expected.day) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.month, c.expected.month) << c.last.day << "/" << c.last.month << "/" << c.last.year;
    EXPECT_EQ(next.year, c.expected.year) << c.last.day << "/" << c.last.month << "/" << c.last.year;
  }
}

// Runs the scan in a scratch directory holding one station file.
class FindExpectedDate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    state_.locationName = "Rio.agm";
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous_), 0); }

  testing_support::TempDir dir_;
  kit::ProgramState state_;
  char previous_[4096] = {};
};

TEST_F(FindExpectedDate, TakesTheLastLine) {
  testing_support::writeBytes("Rio.agm", "30 12 1995 1 2 3\r\n31 12 1995 4 5 6\r\n");
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  ASSERT_EQ(scan.status, core::FileStatus::Ok) << scan.error;
  EXPECT_EQ(state_.lastStoredDate.day, 31);
  EXPECT_EQ(state_.expectedDate.day, 1);
  EXPECT_EQ(state_.expectedDate.month, 1);
  EXPECT_EQ(state_.expectedDate.year, 1996);
  EXPECT_EQ(state_.monthInt, 12);
  EXPECT_EQ(state_.yearInt, 1995);
}

TEST_F(FindExpectedDate, AnEmptyFileScansAsZeroDate) {
  testing_support::writeBytes("Rio.agm", "");
  state_.expectedDate = {9, 9, 9};
  ASSERT_EQ(screens::findExpectedDate(state_).status, core::FileStatus::Ok);
  EXPECT_EQ(state_.expectedDate.day, 0);
  EXPECT_EQ(state_.expectedDate.month, 0);
  EXPECT_EQ(state_.expectedDate.year, 0);
}

TEST_F(FindExpectedDate, ADamagedFileNamesFileAndLineAndSetsNothing) {
  testing_support::writeBytes("Rio.agm", "1 1 1995\r\n2 x 1995\r\n");
  state_.expectedDate = {9, 9, 9};
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  EXPECT_EQ(scan.status, core::FileStatus::Damaged);
  EXPECT_NE(scan.error.find("Rio.agm"), std::string::npos) << scan.error;
  EXPECT_NE(scan.error.find("linha 2"), std::string::npos) << scan.error;
  EXPECT_EQ(state_.expectedDate.day, 9);
}

TEST_F(FindExpectedDate, ADirectoryIsUnreadable) {
  ASSERT_EQ(::mkdir("Rio.agm", 0700), 0);
  screens::ExpectedDateScan scan = screens::findExpectedDate(state_);
  EXPECT_EQ(scan.status, core::FileStatus::Unreadable);
  EXPECT_NE(scan.error.find("Rio.agm"), std::string::npos) << scan.error;
}

}  // namespace
