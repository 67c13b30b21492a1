// A look at a station file that fails (EIO, ESTALE on a network disk, ENOMEM) says nothing of
// the file: only "no such file" lets a writer start one. Any other failure is a refusal that
// names the error, and the file keeps every day it held.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "records/daily_record.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "store/file_store.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

using store::WriteFault;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

class FailedLook : public ::testing::Test {
 protected:
  void SetUp() override { writeBytes(path, before); }
  void TearDown() override { store::setWriteFaultForTesting(WriteFault::None); }

  TempDir dir;
  const std::string path = dir.file("F.agm");
  const std::string before = testsupport::fixtureStationFile(5);
};

TEST_F(FailedLook, AWriterThatMayStartTheFileRefusesNamingTheError) {
  {
    store::setWriteFaultForTesting(WriteFault::LookFailure);
    records::StationDayWriter writer(path, records::MissingFile::start);
    store::setWriteFaultForTesting(WriteFault::None);
    ASSERT_FALSE(writer.status().ok);
    EXPECT_FALSE(writer.startsFile());
    EXPECT_EQ(writer.status().reason.kind, store::ProblemKind::systemError);
    EXPECT_EQ(writer.status().reason.systemError, EIO);
    EXPECT_EQ(writer.status().reason.path, path);
    records::DailyRecord day{};
    day.day = 1;
    day.month = 1;
    day.year = 2000;
    EXPECT_FALSE(writer.add(day).ok);
    EXPECT_FALSE(writer.commit().ok);
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"F.agm"});
}

TEST_F(FailedLook, StartingAFileThatMustBeNewRefusesNamingTheError) {
  records::DailyRecord day{};
  day.day = 1;
  day.month = 1;
  day.year = 2000;
  store::setWriteFaultForTesting(WriteFault::LookFailure);
  store::WriteResult started = records::createStationFile(path, day, nullptr, records::ExistingFile::refuse);
  store::setWriteFaultForTesting(WriteFault::None);
  ASSERT_FALSE(started.ok);
  EXPECT_EQ(started.reason.kind, store::ProblemKind::systemError);
  EXPECT_EQ(started.reason.systemError, EIO);
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(testing_support::entryNames(dir.path()), std::set<std::string>{"F.agm"});
}

TEST_F(FailedLook, OnlyAMissingFileIsStarted) {
  const std::string fresh = dir.file("Novo.agm");
  records::StationDayWriter writer(fresh, records::MissingFile::start);
  ASSERT_TRUE(writer.status().ok);
  EXPECT_TRUE(writer.startsFile());
}

}  // namespace
