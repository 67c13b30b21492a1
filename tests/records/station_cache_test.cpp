// The report screens' cache of a station file: the same unchanged file is read from memory,
// any change to it (appended days, a new file under the name, damage) is read anew, and a
// scan through the cache reads what a scan of the file reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "records/station_cache.h"
#include "records/station_scan.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

struct Scanned {
  std::vector<double> days;  // the day of each record
  records::FileStatus status = records::FileStatus::Ok;
  store::Problem error;
};

Scanned scanned(records::StationFileScan& scan) {
  Scanned result;
  records::DailyRecord record;
  while (scan.next(record)) result.days.push_back(record.day);
  result.status = scan.status();
  result.error = scan.error();
  return result;
}

Scanned direct(const std::string& path) {
  records::StationFileScan scan(path);
  return scanned(scan);
}

Scanned throughCache(const std::string& path, records::StationFileCache& cache) {
  records::StationFileScan scan(path, cache);
  return scanned(scan);
}

void expectSame(const Scanned& a, const Scanned& b) {
  EXPECT_EQ(a.days, b.days);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.error, b.error);
}

void write(const std::string& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(path, std::ios::binary | mode) << bytes;
}

records::FileIdentity identityOf(const std::string& path) {
  records::InputFile file(path);
  return file.identity();
}

TEST(StationFileCache, TheSameUnchangedFileIsKeptAndReadAlike) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  write(path, testsupport::fixtureStationFile(40));
  records::StationFileCache cache;
  EXPECT_EQ(cache.bytesOf(identityOf(path)), nullptr);
  expectSame(throughCache(path, cache), direct(path));
  ASSERT_NE(cache.bytesOf(identityOf(path)), nullptr);
  expectSame(throughCache(path, cache), direct(path));
  EXPECT_EQ(direct(path).days.size(), 40u);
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
  expectSame(throughCache(damaged, cache), direct(damaged));  // kept, and still damaged
  write(damaged, "");
  expectSame(throughCache(damaged, cache), direct(damaged));  // an empty file: one day of zeros
}

}  // namespace

namespace {

// The file's bytes read whole into a buffer: what InputFile::readAll gives, and the room it took.
struct ReadWhole {
  std::string bytes;
  std::size_t capacity = 0;
};

ReadWhole readWhole(const std::string& path, void (*beforeReading)(const std::string& path) = nullptr) {
  records::InputFile file(path);
  if (beforeReading != nullptr) beforeReading(path);
  records::ByteBuffer buffer;
  EXPECT_TRUE(file.readAll(buffer));
  return {std::string(buffer.view()), buffer.capacity()};
}

constexpr std::size_t kTwoMebibytes = std::size_t{2} * 1024 * 1024;

}  // namespace

// The buffer is taken once for the size the file has when opened: a file just short of the
// buffer's room does not make it grow (and copy itself) at its end.
TEST(StationFileCache, AWholeFileIsReadIntoOneBufferOfItsSize) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  const std::string bytes(kTwoMebibytes - 10, 'x');
  write(path, bytes);
  const ReadWhole read = readWhole(path);
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(read.capacity, kTwoMebibytes);
}

// A file grown between opening and reading is read to its new end.
TEST(StationFileCache, AFileGrownSinceItWasOpenedIsReadToItsEnd) {
  testing_support::TempDir dir;
  const std::string path = dir.file("Rio.agm");
  write(path, std::string(kTwoMebibytes - 10, 'x'));
  const ReadWhole read = readWhole(path, [](const std::string& grown) {
    write(grown, std::string(3 * kTwoMebibytes, 'y'), std::ios::app);
  });
  EXPECT_EQ(read.bytes, std::string(kTwoMebibytes - 10, 'x') + std::string(3 * kTwoMebibytes, 'y'));
}
