// The dates a station file holds: its first and last, how many lines, and the next expected.
#include "records/stored_dates.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using testing_support::writeBytes;

// A line of three date values (the rest of a line is not read for the dates).
// A whole day: the date and sixteen values.
std::string line(int day, int month, int year) {
  return std::to_string(day) + " " + std::to_string(month) + " " + std::to_string(year) +
         " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
}

class StoredDatesOf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous), 0); }
  testing_support::TempDir dir;
  char previous[4096] = {};
};

TEST_F(StoredDatesOf, CountsTheLinesAndKeepsTheFirstAndLastDate) {
  struct Case {
    std::string bytes;
    long days;
    records::Date first, last;
  };
  const Case cases[] = {
      {"", 0, {}, {}},
      {"\x1a", 0, {}, {}},
      {line(5, 1, 1995), 1, {5, 1, 1995}, {5, 1, 1995}},
      {line(30, 12, 1995) + line(31, 12, 1995) + line(1, 1, 1996) + "\x1a", 3, {30, 12, 1995}, {1, 1, 1996}},
  };
  for (const Case& c : cases) {
    writeBytes("Rio.agm", c.bytes);
    const records::StoredDates dates = records::readStoredDates("Rio.agm");
    EXPECT_EQ(dates.status, records::FileStatus::Ok) << c.bytes;
    EXPECT_EQ(dates.days, c.days) << c.bytes;
    EXPECT_EQ(dates.first, c.first) << c.bytes;
    EXPECT_EQ(dates.last, c.last) << c.bytes;
  }
}

// The whole days before the damage are counted: a writer names the last one as where to cut.
TEST_F(StoredDatesOf, ADamagedFileGivesItsLineAndTheWholeDaysBefore) {
  writeBytes("Rio.agm", line(5, 1, 1995) + "x 1 1995\r\n");
  const records::StoredDates dates = records::readStoredDates("Rio.agm");
  EXPECT_EQ(dates.status, records::FileStatus::Damaged);
  EXPECT_EQ(dates.error.path, "Rio.agm") << dates.error;
  EXPECT_EQ(dates.error.line, 2);
  EXPECT_EQ(dates.days, 1);
  EXPECT_EQ(dates.last, (records::Date{5, 1, 1995}));
}

}  // namespace
