// The report screens' cache of a station file: the days of the same unchanged file are taken
// from memory, any change to it (appended days, a new file under the name, damage) is read
// anew, and a scan through the cache gives what a scan of the file gives, value for value.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "records/station_cache.h"
#include "records/station_scan.h"
#include "support/random_station_lines.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

void write(const std::string& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(path, std::ios::binary | mode) << bytes;
}

records::FileIdentity identityOf(const std::string& path) {
  records::InputFile file(path);
  return file.identity();
}

struct Scanned {
  std::vector<double> days;  // the day of each record
  std::string values;        // every record's bytes, so that missing values compare too
  records::FileStatus status = records::FileStatus::Ok;
  store::Problem error;
  bool textBehindEndMark = false;
  long daysBehindEndMark = 0;
};

Scanned scanned(records::StationFileScan& scan, records::RecordFields needed) {
  Scanned result;
  records::DailyRecord record;
  while (scan.next(record, needed)) {
    result.days.push_back(record.day);
    // Only the fields asked for: the others may be left at zero, or not.
    std::array<double, records::kDailyRecordFields> values{};
    std::memcpy(values.data(), &record, sizeof values);
    for (std::size_t i = 0; i < values.size(); ++i)
      if ((needed >> i & 1) == 0) values[i] = 0;
    result.values.append(reinterpret_cast<const char*>(values.data()), sizeof values);
  }
  result.status = scan.status();
  result.error = scan.error();
  result.daysBehindEndMark = scan.daysBehindEndMark().days;
  return result;
}

Scanned direct(const std::string& path, records::RecordFields needed = records::kAllRecordFields) {
  records::StationFileScan scan(path);
  return scanned(scan, needed);
}

Scanned throughCache(const std::string& path, records::StationFileCache& cache,
                     records::RecordFields needed = records::kAllRecordFields) {
  records::StationFileScan scan(path, cache);
  return scanned(scan, needed);
}

void expectSame(const Scanned& a, const Scanned& b) {
  EXPECT_EQ(a.days, b.days);
  EXPECT_EQ(a.values, b.values);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.error, b.error);
  EXPECT_EQ(a.daysBehindEndMark, b.daysBehindEndMark);
}

bool kept(records::StationFileCache& cache, const std::string& path,
          records::RecordFields needed = records::kAllRecordFields) {
  return cache.daysOf(identityOf(path), needed).has_value();
}

TEST(StationFileCache, TheSameUnchangedFileIsKeptAndReadAlike) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  write(path, testsupport::fixtureStationFile(40));
  records::StationFileCache cache;
  EXPECT_FALSE(kept(cache, path));
  expectSame(throughCache(path, cache), direct(path));
  ASSERT_TRUE(kept(cache, path));
  expectSame(throughCache(path, cache), direct(path));
  EXPECT_EQ(direct(path).days.size(), 40u);
}

// Missing values, and lines not in the written layout (a hand-edited file with LF line ends
// and short numbers), are kept as a scan of the file reads them.
TEST(StationFileCache, MissingValuesAndHandEditedLinesAreKeptAsRead) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::string days = testsupport::fixtureStationFile(6);
  const std::size_t line = days.size() / 6;
  days.replace(2 * line + 6 * 18, 17, "               NA");  // a missing minimum
  days += "7 1 2024 30 20 25 22 21 8 12 6 150 1 1 4 5 6 3 4\n";
  write(path, days);
  records::StationFileCache cache;
  expectSame(throughCache(path, cache), direct(path));
  ASSERT_TRUE(kept(cache, path));
  const Scanned again = throughCache(path, cache);
  expectSame(again, direct(path));
  EXPECT_EQ(again.days.size(), 7u);
}

// Only a file read whole is kept: a scan that stops early, a file with an end mark and days
// hidden behind it, a damaged file are read from the file the next time, as they should be.
TEST(StationFileCache, OnlyAFileReadWholeToItsEndIsKept) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  write(path, testsupport::fixtureStationFile(10));
  records::StationFileCache cache;
  {
    records::StationFileScan scan(path, cache);
    records::DailyRecord record;
    ASSERT_TRUE(scan.next(record));
  }
  EXPECT_FALSE(kept(cache, path));

  write(path, testsupport::fixtureStationFile(10) + "\x1a" + testsupport::fixtureStationFile(2));
  const Scanned marked = throughCache(path, cache);
  expectSame(marked, direct(path));
  EXPECT_EQ(marked.daysBehindEndMark, 2);
  EXPECT_FALSE(kept(cache, path));
  expectSame(throughCache(path, cache), direct(path));

  write(path, testsupport::fixtureStationFile(10) + " 1,5\r\n");
  expectSame(throughCache(path, cache), direct(path));
  EXPECT_FALSE(kept(cache, path));
}

// Kept with the fields a scan asked for: a later scan asking for fewer takes them, one asking
// for more reads the file.
TEST(StationFileCache, TheFieldsKeptServeScansAskingForNoMore) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  write(path, testsupport::fixtureStationFile(8));
  const records::RecordFields rainAndDate =
      records::kDateFields | records::fieldBit(&records::DailyRecord::precipitation);
  records::StationFileCache cache;
  expectSame(throughCache(path, cache, rainAndDate), direct(path, rainAndDate));
  EXPECT_TRUE(kept(cache, path, rainAndDate));
  EXPECT_FALSE(kept(cache, path));
  expectSame(throughCache(path, cache, records::kDateFields), direct(path, records::kDateFields));
  expectSame(throughCache(path, cache), direct(path));  // all fields: read from the file...
  EXPECT_TRUE(kept(cache, path));                       // ...and kept so
}

// Random files, written and disturbed as the line readers' tests disturb them: a scan through
// the cache, gathering and then taking the kept days, gives what a scan of the file gives.
TEST(StationFileCache, DisturbedFilesReadThroughTheCacheAsFromTheFile) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  std::mt19937_64 random(2024);
  for (int file = 0; file < 300; ++file) {
    std::string bytes;
    for (int line = 0; line < 12; ++line) bytes += testing_support::randomLine(random);
    const int changes = std::uniform_int_distribution<int>(0, 3)(random);
    for (int c = 0; c < changes; ++c)
      bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] =
          testing_support::disturbingByte(random);
    if (file % 10 == 0) bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(random));
    write(path, bytes);
    const records::RecordFields needed = file % 2 == 0 ? records::kAllRecordFields
                                                       : static_cast<records::RecordFields>(random()) &
                                                             records::kAllRecordFields;
    const Scanned fromFile = direct(path, needed);
    records::StationFileCache cache;
    SCOPED_TRACE(file);
    expectSame(throughCache(path, cache, needed), fromFile);
    expectSame(throughCache(path, cache, needed), fromFile);
  }
}

TEST(StationFileCache, AChangedFileIsReadAnew) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  const std::string days = testsupport::fixtureStationFile(40);
  const std::size_t line = days.size() / 40;
  struct Change {
    const char* what;
    void (*apply)(const std::string& path, const std::string& days, std::size_t line);
  };
  const Change changes[] = {
      {"days appended",
       [](const std::string& p, const std::string& d, std::size_t) { write(p, d.substr(0, 343), std::ios::app); }},
      {"cut to fewer days",
       [](const std::string& p, const std::string& d, std::size_t l) { write(p, d.substr(0, 10 * l)); }},
      {"a value damaged in place",
       [](const std::string& p, const std::string& d, std::size_t l) {
         std::string damaged = d;
         damaged[5 * l + 3] = 'x';
         write(p, damaged);
       }},
      {"a new file of the same size under the name, with the old times",
       [](const std::string& p, const std::string& d, std::size_t l) {
         struct stat old;
         ::stat(p.c_str(), &old);
         std::string other = d;
         other[3 * l + 1] = '9';  // the fourth day's day of month
         write(p + ".new", other);
         const struct timespec times[2] = {old.st_atim, old.st_mtim};
         ::utimensat(AT_FDCWD, (p + ".new").c_str(), times, 0);
         std::rename((p + ".new").c_str(), p.c_str());
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    write(path, days);
    records::StationFileCache cache;
    const Scanned before = throughCache(path, cache);
    change.apply(path, days, line);
    const Scanned fresh = direct(path);
    ASSERT_TRUE(fresh.days != before.days || fresh.status != before.status);  // the change shows
    expectSame(throughCache(path, cache), fresh);
  }
}

TEST(StationFileCache, ProblemsAreTheScanOfTheFile) {
  testing_support::TempDir dir;
  records::StationFileCache cache;
  const std::string missing = dir.file("Nada.agm");
  expectSame(throughCache(missing, cache), direct(missing));
  EXPECT_EQ(direct(missing).status, records::FileStatus::Missing);
  expectSame(throughCache(dir.path(), cache), direct(dir.path()));
  const std::string damaged = dir.file("Rio.agm");
  write(damaged, testsupport::fixtureStationFile(3) + " 1,5\r\n");
  expectSame(throughCache(damaged, cache), direct(damaged));
  EXPECT_EQ(direct(damaged).status, records::FileStatus::Damaged);
  expectSame(throughCache(damaged, cache), direct(damaged));  // read again, and still damaged
  write(damaged, "");
  expectSame(throughCache(damaged, cache), direct(damaged));  // an empty file: one day of zeros
}

}  // namespace
