// Config.agm: the one-line form, saving through the file store, and loading by the reading rules.
#include "records/config_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>

#include "support/problems.h"
#include "support/temp_dir.h"

namespace {

using records::SiteConfig;
using records::FileStatus;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Follows a SiteConfig to Config.agm and back: written as one line of ten numbers, refused when a
// value cannot be written, and loaded by rules that tolerate uneven lines. Tests start from
// sampleSite() or from bytes built by numbers(), go through a file in the fixture's directory, and
// check status, reason and values. The panFetch and radiationC fields are the first and tenth
// numbers of a record, so checking both shows where it began and ended.
SiteConfig sampleSite() {
  SiteConfig c;
  c.panFetch = 10;
  c.albedo = 0.23;
  c.latitude = -20.5;
  c.altitude = 335;
  c.longitude = -51.4;
  c.angstromA = 0.25;
  c.angstromB = 0.5;
  c.soilWaterCapacity = 100;
  c.penmanC = 1;
  c.radiationC = 1;
  return c;
}

// Comparing the formatted lines covers all ten fields at once, at the eleven digits the file
// keeps; the first and last are then compared exactly. Both results are dereferenced unchecked, so
// pass only configurations that can be formatted.
void expectSame(const SiteConfig& a, const SiteConfig& b) {
  EXPECT_EQ(*records::formatConfigLine(a), *records::formatConfigLine(b));
  EXPECT_EQ(a.panFetch, b.panFetch);
  EXPECT_EQ(a.radiationC, b.radiationC);
}

// `count` consecutive whole numbers from `first`, with the separator between them.
std::string numbers(int first, int count, const char* separator = " ") {
  std::string text;
  // The separator goes before every number but the first, so cases add their own line ends:
  // numbers(1, 3) gives "1 2 3".
  for (int i = 0; i < count; ++i) text += (i ? separator : "") + std::to_string(first + i);
  return text;
}

// GoogleTest builds a new fixture for each test, so no Config.agm carries over between them. dir
// has to stay declared before path, whose initializer calls dir.file().
class ConfigFile : public ::testing::Test {
 protected:
  records::SiteConfigLoad loadFrom(const std::string& bytes) {
    writeBytes(path, bytes);
    return records::loadSiteConfig(path);
  }
  TempDir dir;
  std::string path = dir.file("Config.agm");
};

TEST_F(ConfigFile, SavesOneLineOfTenValuesAndLoadsItBack) {
  ASSERT_TRUE(records::saveSiteConfig(sampleSite(), path).ok);
  std::string bytes = readBytes(path);
  // Ten values of 18 characters, a space and the 17-character form, make 180, and CR LF adds two.
  // The assertion also protects the calls below, since substr(54) throws on a shorter string.
  ASSERT_EQ(bytes.size(), records::kConfigLineWidth + 2);
  EXPECT_EQ(bytes.substr(0, 54), "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01");
  EXPECT_EQ(bytes.substr(54), "  3.3500000000E+02 -5.1400000000E+01  2.5000000000E-01"
                              "  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00"
                              "  1.0000000000E+00\r\n");
  records::SiteConfigLoad load = records::loadSiteConfig(path);
  ASSERT_EQ(load.status, FileStatus::Ok);
  EXPECT_FALSE(load.reason.any());
  expectSame(load.config, sampleSite());
  EXPECT_EQ(load.config.latitude, -20.5);
  EXPECT_EQ(load.config.longitude, -51.4);
}

TEST_F(ConfigFile, StoresElevenSignificantDigits) {
  SiteConfig c = sampleSite();
  c.latitude = -20.123456789012345;
  ASSERT_TRUE(records::saveSiteConfig(c, path).ok);
  // The value is written as -2.0123456789E+01, so its digits from the twelfth on are gone after
  // loading.
  EXPECT_EQ(records::loadSiteConfig(path).config.latitude, -20.123456789);
}

TEST_F(ConfigFile, RefusesUnstorableValuesAndKeepsTheOldFile) {
  ASSERT_TRUE(records::saveSiteConfig(sampleSite(), path).ok);
  std::string before = readBytes(path);
  SiteConfig bad = sampleSite();
  bad.albedo = std::nan("");
  store::WriteResult result = records::saveSiteConfig(bad, path);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason.kind, store::ProblemKind::unstorable);
  EXPECT_EQ(result.reason.path, path);
  EXPECT_EQ(readBytes(path), before);
}

TEST_F(ConfigFile, AFailedSaveKeepsTheOldFile) {
  ASSERT_TRUE(records::saveSiteConfig(sampleSite(), path).ok);
  std::string before = readBytes(path);
  SiteConfig other = sampleSite();
  other.altitude = 900;
  store::setWriteFaultForTesting(store::WriteFault::NoSpace);
  store::WriteResult result = records::saveSiteConfig(other, path);
  // Cleared right after the one save it is meant for, so that no later save runs with the fault.
  store::setWriteFaultForTesting(store::WriteFault::None);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason.path, path) << result.reason;  // names the file
  EXPECT_EQ(result.reason.systemError, ENOSPC);
  EXPECT_EQ(readBytes(path), before);
}

// The reading rules as the file shows them: last record wins, short lines borrow from the
// next one, missing numbers at the end read as 0; blank lines, line ends and NUL bytes
// after the last number are no record (an editor leaves them, and they read as a site of
// zeros).
TEST_F(ConfigFile, ReadingQuirks) {
  struct Case {
    const char* what;
    std::string bytes;
    double first;
    double tenth;
  };
  // In "nine then ten" the first record takes 1 to 9 and borrows 21; the rest of that line, 22 to
  // 30, is skipped and not read as another record. In the last case 11 to 17 do start a record,
  // its three missing values read as 0, and it replaces the complete first one.
  const Case cases[] = {
      {"two lines: the second wins", numbers(1, 10) + "\r\n" + numbers(11, 10) + "\r\n", 11, 20},
      {"trailing empty lines are no record", numbers(1, 10) + "\r\n\r\n \n", 1, 10},
      {"trailing NUL bytes are no record", numbers(1, 10) + "\r\n" + std::string(3, '\0'), 1, 10},
      {"a second record after blank lines wins", numbers(1, 10) + "\r\n\r\n" + numbers(11, 10), 11, 20},
      {"nine then ten", numbers(1, 9) + "\r\n" + numbers(21, 10) + "\r\n", 1, 21},
      {"tabs", numbers(1, 10, "\t") + "\r\n", 1, 10},
      {"line ends as separators", numbers(1, 10, "\r\n") + "\r\n", 1, 10},
      {"LF-only lines", numbers(1, 10) + "\n" + numbers(11, 10) + "\n", 11, 20},
      {"Ctrl-Z ends the file", numbers(1, 10) + "\r\n\x1a" + numbers(11, 10), 1, 10},
      {"no line end", numbers(1, 10), 1, 10},
      {"extra values skipped", numbers(1, 12), 1, 10},
      {"fewer values at the end", numbers(1, 10) + "\r\n" + numbers(11, 7), 11, 0},
  };
  for (const Case& c : cases) {
    records::SiteConfigLoad load = loadFrom(c.bytes);
    EXPECT_EQ(load.status, FileStatus::Ok) << c.what;
    EXPECT_EQ(load.config.panFetch, c.first) << c.what;
    EXPECT_EQ(load.config.radiationC, c.tenth) << c.what;
  }
}

// The limit holds for the whole file, not for each record: seven numbers after a full record load,
// seven alone do not. Numbers behind a Ctrl-Z are not counted, hence 0 for a file with ten after
// it.
TEST_F(ConfigFile, FewerThanTenNumbersInAllAreDamaged) {
  const struct {
    std::string bytes;
    long numbers;  // the count the problem gives
  } files[] = {{"", 0},          {"\r\n", 0},           {"\x1a", 0}, {"\x1a" + numbers(1, 10), 0},
               {numbers(1, 7), 7}, {numbers(1, 9) + "\r\n\r\n", 9}};
  for (const auto& [bytes, count] : files) {
    for (bool firstOnly : {false, true}) {
      writeBytes(path, bytes);
      records::SiteConfigLoad load = firstOnly ? records::loadFirstSiteConfigRecord(path) : records::loadSiteConfig(path);
      EXPECT_EQ(load.status, FileStatus::Damaged) << testing::PrintToString(bytes);
      EXPECT_EQ(load.reason.kind, store::ProblemKind::tooFewNumbers) << load.reason;
      EXPECT_EQ(load.reason.count, count) << testing::PrintToString(bytes);
      EXPECT_EQ(load.reason.path, path);
      EXPECT_EQ(load.config.latitude, 0);
    }
  }
}

TEST_F(ConfigFile, FirstRecordOnlyForTheViewScreen) {
  writeBytes(path, numbers(1, 10) + "\r\n" + numbers(11, 10) + "\r\n");
  records::SiteConfigLoad first = records::loadFirstSiteConfigRecord(path);
  EXPECT_EQ(first.status, FileStatus::Ok);
  EXPECT_EQ(first.config.panFetch, 1);
  EXPECT_EQ(records::loadSiteConfig(path).config.panFetch, 11);
}

// The record uses ten of the nineteen numbers, and reading it also consumes the rest of the second
// line; otherwise 22 to 30 would remain and atEnd() would be false.
TEST_F(ConfigFile, ReadRecordFromAReader) {
  std::string bytes = numbers(1, 9) + "\r\n" + numbers(21, 10) + "\r\n";
  records::NumberReader reader(bytes);
  SiteConfig c;
  ASSERT_TRUE(records::readSiteConfigRecord(reader, c));
  EXPECT_EQ(c.penmanC, 9);
  EXPECT_EQ(c.radiationC, 21);
  EXPECT_TRUE(reader.atEnd());
}

TEST_F(ConfigFile, MissingUnreadableAndDamagedFilesSaySoAndGiveNoValues) {
  records::SiteConfigLoad missing = records::loadSiteConfig(dir.file("nada.agm"));
  EXPECT_EQ(missing.status, FileStatus::Missing);
  EXPECT_EQ(missing.reason.systemError, ENOENT);
  EXPECT_EQ(missing.reason.path, dir.file("nada.agm"));

  records::SiteConfigLoad directory = records::loadSiteConfig(dir.path());
  EXPECT_EQ(directory.status, FileStatus::Unreadable);
  EXPECT_EQ(directory.reason.systemError, EISDIR);

  // A comma is neither a decimal point nor a separator here: "4,5" is reported whole, with its
  // line counted from 1.
  records::SiteConfigLoad damaged = loadFrom(numbers(1, 10) + "\r\n1 2 3 4,5 5 6 7 8 9 10\r\n");
  EXPECT_EQ(damaged.status, FileStatus::Damaged);
  EXPECT_EQ(damaged.line, 2);
  EXPECT_EQ(damaged.reason.kind, store::ProblemKind::badNumber) << damaged.reason;
  EXPECT_EQ(damaged.reason.line, 2);
  EXPECT_EQ(damaged.reason.token, "4,5");
  EXPECT_EQ(damaged.config.panFetch, 0);  // the first, good record is not passed on

  // All ten numbers are present, so the damage comes from 1E400 alone, which is beyond the largest
  // double, about 1.8E308.
  records::SiteConfigLoad tooLarge = loadFrom(numbers(1, 9) + " 1E400\r\n");
  EXPECT_EQ(tooLarge.status, FileStatus::Damaged);
  EXPECT_EQ(tooLarge.line, 1);
}

}  // namespace
