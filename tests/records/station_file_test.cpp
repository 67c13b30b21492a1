// Station file names, the line form, listing and whole-file scans.
#include "records/station_file.h"
#include "records/station_store.h"
#include "records/stored_dates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <string>

#include "support/problems.h"
#include "store/backed_up_replacement.h"
#include "records/station_scan.h"
#include "support/temp_dir.h"

namespace {

using records::DailyRecord;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// A zero as one 17-character field: a blank in the sign position, then 16 characters of number. A
// negative value puts its "-" in that first place, so the width stays the same.
const char* const kZero = " 0.0000000000E+00";

// A full day that the tests below share. Its date is the last of a year, so the day expected after
// it, 1 January 1995, crosses both month and year.
DailyRecord sampleDay() {
  DailyRecord r;
  r.day = 31;
  r.month = 12;
  r.year = 1994;
  r.dryBulbTemp = 24.2;
  r.wetBulbTemp = 20.1;
  r.maxTemp = 30.5;
  // The one negative value of the sample, for the sign position.
  r.minTemp = -1.25;
  r.sunshineHours = 8.3;
  r.precipitation = 12.4;
  r.panEvaporation = 5.6;
  r.wind = 150 * 1.15;
  // A third has no end in decimal, so the written field is rounded. Tests that read a sample back
  // therefore compare this day as written text and not double by double.
  r.meanTemp = 1.0 / 3;
  // Fourteen digits, three more than a field holds: it is written as 7.0123456789E+01 and reads
  // back as 70.123456789.
  r.relativeHumidity = 70.123456789012;
  r.panCoefficient = 0.75;
  r.etoPan = 4.2;
  r.etoPenman = 4.8;
  r.etoRadiation = 5.1;
  r.etoLinacre = 4.4;
  r.etoHargreaves = 5.3;
  return r;
}

TEST(StationLine, AllZeroDayIsNineteenZerosWithSingleSpaces) {
  std::string expected = kZero;
  // The first field stands without a separator before it; the other eighteen each bring one blank,
  // so the line is 19 * 17 + 18 = 341 characters before its CR LF.
  for (int i = 1; i < 19; ++i) expected += std::string(" ") + kZero;
  expected += "\r\n";
  std::optional<std::string> line = records::formatStationLine(DailyRecord{});
  // The formatter gives nothing for a day it refuses, so the result is tested before it is
  // dereferenced.
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, expected);
  EXPECT_EQ(line->size(), records::kStationLineWidth + 2);
}

TEST(StationLine, SignColumnKeepsEveryFieldSeventeenWide) {
  std::optional<std::string> line = records::formatStationLine(sampleDay());
  ASSERT_TRUE(line);
  ASSERT_EQ(line->size(), 343u);
  // Three fields and the two blanks between them: 3 * 17 + 2 = 53 characters.
  EXPECT_EQ(line->substr(0, 53), " 3.1000000000E+01  1.2000000000E+01  1.9940000000E+03");
  // Field k, counted from 0, starts at k * 18: 17 characters and one separator. The minimum
  // temperature is field 6 and starts at 108, where its "-" takes the place of the blank.
  EXPECT_EQ(line->substr(6 * 18, 17), "-1.2500000000E+00");  // minimum temperature
  EXPECT_EQ(line->substr(12 * 18, 17), " 7.0123456789E+01");  // rounded to eleven digits
  // The separator before field k stands at k * 18 - 1, from 17 for the second field to 323 for the
  // last one.
  for (std::size_t field = 1; field < 19; ++field) EXPECT_EQ((*line)[field * 18 - 1], ' ');
}

TEST(StationLine, RefusesValuesThatCannotBeReadBack) {
  DailyRecord r = sampleDay();
  r.etoPenman = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(records::formatStationLine(r));
  // Finite, but its exponent takes three digits: "1.0000000000E+100" with its sign position would
  // be 18 characters and push the later fields out of their columns.
  r.etoPenman = 1e100;
  EXPECT_FALSE(records::formatStationLine(r));
  // Back to a storable day, so that the missing month is the only cause of the next refusal.
  r = sampleDay();
  r.month = records::kMissing;  // a day always has its date
  EXPECT_FALSE(records::formatStationLine(r));
}

// A value not observed keeps its 17-character field as fifteen spaces and "NA", reads back
// as missing and is written again the same; a NaN is never written as a number.
TEST(StationLine, MissingValuesAreNaInTheirFieldsAndReadBackMissing) {
  DailyRecord r = sampleDay();
  r.sunshineHours = records::kMissing;
  r.etoPenman = records::kMissing;
  const std::string line = *records::formatStationLine(r);
  ASSERT_EQ(line.size(), records::kStationLineWidth + 2);
  // Eighteen characters are taken here, the field and its separator: a missing value must not move
  // the field behind it.
  EXPECT_EQ(line.substr(7 * 18, 18), "               NA ");
  EXPECT_EQ(line.substr(15 * 18, 18), "               NA ");
  EXPECT_EQ(line.substr(8 * 18, 17), " 1.2400000000E+01");
  for (std::size_t field = 1; field < 19; ++field) EXPECT_EQ(line[field * 18 - 1], ' ');

  // The line is read back into a fresh record, so a value found there came from the text and not
  // from the day that was written.
  records::NumberReader reader(line);
  DailyRecord back;
  ASSERT_TRUE(records::readStationLine(reader, back));
  EXPECT_TRUE(records::isMissing(back.sunshineHours));
  EXPECT_TRUE(records::isMissing(back.etoPenman));
  EXPECT_EQ(back.precipitation, 12.4);
  EXPECT_EQ(back.minTemp, -1.25);
  // The round trip is compared as text, because a missing value is a NaN and would not compare
  // equal even to itself.
  EXPECT_EQ(*records::formatStationLine(back), line);
}

TEST(StationLine, AMissingDayIsItsDateAndSixteenNa) {
  std::string expected = " 7.0000000000E+00  1.0000000000E+00  2.0240000000E+03";
  // Each step adds a separator and one 17-character field, 18 characters; with the 53 of the date
  // the line comes to 53 + 16 * 18 = 341, as wide as a line of numbers.
  for (int i = 0; i < 16; ++i) expected += "                NA";
  expected += "\r\n";
  EXPECT_EQ(*records::formatStationLine(records::missingDay({7, 1, 2024})), expected);
}

// A date is never "NA", and a reader that asks for a number (Config.agm) takes no "NA".
TEST(StationLine, NaIsNoDateAndNoNumber) {
  std::string line = *records::formatStationLine(records::missingDay({7, 1, 2024}));
  // Only the day field is overwritten, at equal width, so the rest of the line still stands in its
  // columns. The error then names the text "NA" itself as the bad number.
  line.replace(0, 17, "               NA");
  records::NumberReader reader(line);
  DailyRecord r;
  EXPECT_FALSE(records::readStationLine(reader, r));
  EXPECT_EQ(reader.error(), testing_support::atLine(store::ProblemKind::badNumber, 1, "NA"));

  records::NumberReader numbers("NA");
  double value = 1;
  EXPECT_FALSE(numbers.readValue(value));
  // Only the capital spelling stands for a missing value, even for the reader that accepts one.
  records::NumberReader lowerCase("na");
  EXPECT_FALSE(lowerCase.readValueOrMissing(value));
}

TEST(StationLine, ReadsBackTheRoundedValues) {
  std::string line = *records::formatStationLine(sampleDay());
  records::NumberReader reader(line);
  DailyRecord back;
  ASSERT_TRUE(records::readStationLine(reader, back));
  EXPECT_TRUE(reader.atEnd());
  // Formatting the values read back gives the same bytes: rounding happens at the first writing
  // and does not drift with further ones.
  EXPECT_EQ(*records::formatStationLine(back), line);
  EXPECT_EQ(back.relativeHumidity, 70.123456789);
  EXPECT_EQ(back.minTemp, -1.25);
}

// A day is one whole line of nineteen values: a short line no longer takes the rest from
// the next one (a day folded into a damaged one), a long one no longer loses its rest, and
// a last line cut short of its line end is not taken as whole.
TEST(StationLine, ADayIsOneWholeLine) {
  // The cuts below count on this text: the values 1 to 9 with their blanks take 18 characters and
  // each later one takes 3. The first 40 characters thus hold 1 to 16 and the "1" of 17, which is
  // 17 values; the first 20 end behind 10, which is 10 values.
  const std::string values19 = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19";
  struct Case {
    std::string bytes;
    long days;          // read before the damage
    store::Problem error;  // none: the whole file reads
  };
  using store::ProblemKind;
  using testing_support::atLine;
  // A short line is reported with the number of values found on it, as well as its own line
  // number.
  auto tooShort = [](long line, long count) {
    store::Problem p = atLine(ProblemKind::lineTooShort, line);
    p.count = count;
    return p;
  };
  // The first case ends its lines in CR LF, LF and CR alone, and each of them counts as an end. A
  // Ctrl-Z is no line end, so a last line closed only by it is refused. A line both short and
  // without its end is reported as too short.
  const Case cases[] = {
      {values19 + "\r\n" + values19 + "\n" + values19 + "\r", 3, {}},
      {values19 + "\r\n\r\n  \r\n" + values19 + "\r\n", 2, {}},  // blank lines between days
      {"1 2 3\r\n" + values19 + "\r\n", 0, tooShort(1, 3)},
      {values19 + "\r\n" + values19.substr(0, 40) + "\r\n" + values19 + "\r\n", 1, tooShort(2, 17)},
      {values19 + " 20\r\n" + values19 + "\r\n", 0, atLine(ProblemKind::lineTooLong, 1)},
      {values19 + "\r\n" + values19, 1, atLine(ProblemKind::lineWithoutEnd, 2)},
      {values19 + "\r\n" + values19 + "\x1a", 1, atLine(ProblemKind::lineWithoutEnd, 2)},
      {values19 + "\r\n" + values19.substr(0, 20), 1, tooShort(2, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    records::NumberReader reader(c.bytes);
    // The loop asks for remaining text before it reads, so blank lines at the end make no further
    // day, and it counts a day only after the read succeeded.
    long days = 0;
    DailyRecord r;
    while (!reader.onlySeparatorsRemain() && records::readStationLine(reader, r)) ++days;
    EXPECT_EQ(days, c.days);
    // The whole problem is compared, with its kind, line and count; for a file that reads to its
    // end it must equal an empty one.
    EXPECT_EQ(reader.error(), c.error);
    EXPECT_EQ(reader.failed(), c.error.any());
  }
}

TEST(StationLine, FailedReadLeavesTheRecordAsItWas) {
  // Four good values stand before the bad one. They belong to the day, month, year and dry bulb
  // temperature, so the checks on the first and the fourth would show a record filled before the
  // line was accepted.
  records::NumberReader reader("1 2 3 4 x");
  DailyRecord r = sampleDay();
  EXPECT_FALSE(records::readStationLine(reader, r));
  EXPECT_EQ(r.day, 31);
  EXPECT_EQ(r.dryBulbTemp, 24.2);
}

// Runs each test inside a temporary directory of its own, because the tests name station files by
// relative paths and list the current directory. The working directory belongs to the whole
// process, so the old one is noted before the change and restored in TearDown, while `dir` still
// exists.
class StationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    // getcwd returns the buffer it was given, or null when it fails, for example on a path too
    // long for it.
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous), 0); }

  TempDir dir;
  char previous[4096] = {};
};

TEST_F(StationFiles, FileExistsForEntriesOfAnyKindAndExactNames) {
  writeBytes("Fazenda.agm", "");
  ASSERT_EQ(::mkdir("Pasta.agm", 0755), 0);
  // A link whose target does not exist. It still counts as an entry: the name is taken, whatever
  // stands behind it.
  ASSERT_EQ(::symlink("nowhere", "Quebrado.agm"), 0);
  EXPECT_TRUE(records::fileExists("Fazenda.agm"));
  EXPECT_TRUE(records::fileExists("Pasta.agm"));
  EXPECT_TRUE(records::fileExists("Quebrado.agm"));
  EXPECT_FALSE(records::fileExists("fazenda.agm"));  // names are matched exactly
  EXPECT_FALSE(records::fileExists("*.agm"));        // no patterns
  EXPECT_FALSE(records::fileExists(""));
  EXPECT_FALSE(records::fileExists("Outra.agm"));
}

TEST_F(StationFiles, NamesAreThePathsAsGiven) {
  // A name with a letter outside ASCII must come back from the listing with the same bytes it was
  // created with.
  const std::string name = "Ribeirão.agm";
  ASSERT_TRUE(records::createStationFile(name, sampleDay()).ok);
  EXPECT_TRUE(records::fileExists(name));
  EXPECT_EQ(readBytes("Ribeirão.agm").size(), 343u);
  std::vector<std::string> listed = records::listStationFileNames();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], name);
}

TEST_F(StationFiles, ListingTakesRegularAgmFilesInAnyLetterCase) {
  // Three names are close misses: "agm" and "semponto_agm" have no dot before the letters, and
  // "x.agm.bak" has the extension in the middle.
  for (const char* name : {"Fazenda.agm", "Config.agm", "VELHO.AGM", "misto.Agm", "dados.txt",
                           "agm", "semponto_agm", "x.agm.bak"})
    writeBytes(name, "");
  ASSERT_EQ(::mkdir("Pasta.agm", 0755), 0);
  // A link is judged by what it leads to: this one reaches a regular file and is listed, the
  // broken one below is not.
  ASSERT_EQ(::symlink("Fazenda.agm", "Atalho.agm"), 0);
  ASSERT_EQ(::symlink("nowhere", "Quebrado.agm"), 0);
  std::vector<std::string> listed = records::listStationFileNames();
  // Sorted so that the test does not depend on the order of the listing. Bytes are compared, so
  // capitals come first and "misto.Agm" is last.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"Atalho.agm", "Config.agm", "Fazenda.agm",
                                              "VELHO.AGM", "misto.Agm"}));
  // A directory that does not exist gives an empty list.
  EXPECT_TRUE(records::listStationFileNames(dir.file("nao-existe")).empty());
}

TEST_F(StationFiles, CreateThenAppendWritesWholeLinesInOrder) {
  DailyRecord first = sampleDay();
  DailyRecord second = sampleDay();
  // The second day is the one directly after the sample day, which is the date the file expects
  // for an append.
  second.day = 1;
  second.month = 1;
  second.year = 1995;
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", first).ok);
  ASSERT_EQ(records::appendStationDay("Fazenda.agm", second).outcome, records::DayStored::stored);
  EXPECT_EQ(readBytes("Fazenda.agm"),
            *records::formatStationLine(first) + *records::formatStationLine(second));

  // Starting the location again leaves only the new day.
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", second).ok);
  EXPECT_EQ(readBytes("Fazenda.agm"), *records::formatStationLine(second));
}

TEST_F(StationFiles, StartingOverKeepsTheOldFileAsItsNextBackup) {
  DailyRecord day = sampleDay();
  // Filled beforehand, so that the empty text checked below must come from the call.
  std::string backup = "x";
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", day, &backup).ok);
  EXPECT_EQ(backup, "");  // nothing to keep
  const std::string first = readBytes("Fazenda.agm");
  // A changed day makes the second content differ from the first, so each backup can be told apart
  // by its bytes.
  day.day = 1;
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", day, &backup).ok);
  EXPECT_EQ(backup, "Fazenda.agm.~1~");
  EXPECT_EQ(readBytes("Fazenda.agm.~1~"), first);
  // The next free number is 2 once ".~1~" exists; the start-over below then uses that name and
  // leaves the older backup alone.
  EXPECT_EQ(store::nextBackupPath("Fazenda.agm"), "Fazenda.agm.~2~");
  const std::string second = readBytes("Fazenda.agm");
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", sampleDay(), &backup).ok);
  EXPECT_EQ(backup, "Fazenda.agm.~2~");
  EXPECT_EQ(readBytes("Fazenda.agm.~2~"), second);
  EXPECT_EQ(readBytes("Fazenda.agm.~1~"), first);
}

TEST_F(StationFiles, ABackupThatFailsStopsTheStartOverAndLeavesTheFile) {
  // The Ctrl-Z behind the line makes the old file differ from what the call would write for the
  // same day. Without it, a file replaced in spite of the failure would look unchanged.
  writeBytes("Fazenda.agm", *records::formatStationLine(sampleDay()) + "\x1a");
  const std::string before = readBytes("Fazenda.agm");
  for (store::WriteFault fault : {store::WriteFault::NoSpace, store::WriteFault::ShortWrite, store::WriteFault::SyncFailure}) {
    std::string backup = "x";
    store::setWriteFaultForTesting(fault);
    store::WriteResult result = records::createStationFile("Fazenda.agm", sampleDay(), &backup);
    // The fault is taken back right after the call, before the checks and the next round.
    store::setWriteFaultForTesting(store::WriteFault::None);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason.path, "Fazenda.agm");
    // The problem names the station file, not the backup, and this flag tells that it arose while
    // the old content was being kept.
    EXPECT_TRUE(result.reason.duringBackup) << result.reason;
    EXPECT_EQ(readBytes("Fazenda.agm"), before);
    // No part of a backup is left behind either, so each round starts with the first backup name
    // free.
    EXPECT_FALSE(records::fileExists("Fazenda.agm.~1~"));
  }
}

TEST_F(StationFiles, WritesRefuseUnstorableValuesAndKeepTheFile) {
  ASSERT_TRUE(records::createStationFile("Fazenda.agm", sampleDay()).ok);
  std::string before = readBytes("Fazenda.agm");
  DailyRecord bad = sampleDay();
  // The date is the right one for an append, so the infinite value is what both calls refuse.
  bad.day = 1;
  bad.month = 1;
  bad.year = 1995;  // the day the file expects
  bad.etoPan = std::numeric_limits<double>::infinity();
  records::DayStoreResult appended = records::appendStationDay("Fazenda.agm", bad);
  store::WriteResult created = records::createStationFile("Fazenda.agm", bad);
  EXPECT_EQ(appended.outcome, records::DayStored::failed);
  EXPECT_FALSE(created.ok);
  EXPECT_EQ(appended.reason.path, "Fazenda.agm") << appended.reason;
  EXPECT_EQ(appended.reason.kind, store::ProblemKind::unstorable);
  EXPECT_EQ(created.reason.path, "Fazenda.agm") << created.reason;
  EXPECT_EQ(created.reason.kind, store::ProblemKind::unstorable);
  // Checked after both calls: neither the refused append nor the refused start-over touched the
  // bytes.
  EXPECT_EQ(readBytes("Fazenda.agm"), before);
}

// An append needs a file that is already there; starting one is left to createStationFile. The
// system's own error, ENOENT, is passed on in the reason.
TEST_F(StationFiles, AppendingToAMissingFileFailsAndCreatesNothing) {
  records::DayStoreResult result = records::appendStationDay("Sumiu.agm", sampleDay());
  EXPECT_EQ(result.outcome, records::DayStored::failed);
  EXPECT_EQ(result.reason.path, "Sumiu.agm");
  EXPECT_EQ(result.reason.systemError, ENOENT);
  EXPECT_FALSE(records::fileExists("Sumiu.agm"));
}

// What one scan gave: the days read before it stopped, and how it stopped.
struct ScanResult {
  std::vector<DailyRecord> records;
  records::FileStatus status;
  store::Problem error;
};

// Reads a file to its end or to its first damage. `next` returns false in both cases, so status
// and error are taken after the loop to tell them apart; days read before the damage stay in the
// result.
ScanResult scanAll(const std::string& name) {
  records::StationFileScan scan(name);
  ScanResult result;
  DailyRecord r;
  while (scan.next(r)) result.records.push_back(r);
  result.status = scan.status();
  result.error = scan.error();
  return result;
}

TEST_F(StationFiles, ScanReadsEveryLineAndAtLeastOne) {
  DailyRecord a = sampleDay(), b = sampleDay();
  b.day = 1;
  b.month = 1;
  b.year = 1995;
  writeBytes("Dois.agm", *records::formatStationLine(a) + *records::formatStationLine(b));
  writeBytes("Vazio.agm", "");
  writeBytes("Sobra.agm", *records::formatStationLine(a) + "\r\n");

  ScanResult two = scanAll("Dois.agm");
  ASSERT_EQ(two.records.size(), 2u);
  EXPECT_EQ(two.records[1].year, 1995);
  EXPECT_EQ(two.status, records::FileStatus::Ok);
  EXPECT_FALSE(two.error.any());

  ScanResult empty = scanAll("Vazio.agm");
  // The scan gives an empty file one day of zeros, while readStoredDates counts no day in it.
  ASSERT_EQ(empty.records.size(), 1u);  // one record of zeros
  EXPECT_EQ(*records::formatStationLine(empty.records[0]), *records::formatStationLine({}));

  ScanResult trailing = scanAll("Sobra.agm");  // an empty last line is no day
  ASSERT_EQ(trailing.records.size(), 1u);
  EXPECT_EQ(trailing.records[0].day, 31);
}

TEST_F(StationFiles, NothingBehindTheLastNumberIsADay) {
  DailyRecord a = sampleDay(), b = sampleDay();
  b.day = 1;
  b.month = 1;
  b.year = 1995;
  const std::string days = *records::formatStationLine(a) + *records::formatStationLine(b);
  // Blank lines, tabs, zero bytes and Ctrl-Z marks may follow the last day. None of them may add a
  // day, damage the file or change the next expected date.
  const std::string tails[] = {"\r\n", "\r\n\r\n   \r\n", "\n\n", std::string(300, '\0'), "\r\n\0\0\r\n",
                               "\x1a", "\r\n\x1a\r\n", "\t \x1a\x1a"};
  for (const std::string& tail : tails) {
    writeBytes("Fim.agm", days + tail);
    ScanResult scanned = scanAll("Fim.agm");
    ASSERT_EQ(scanned.records.size(), 2u) << testing::PrintToString(tail);
    EXPECT_EQ(scanned.records[1].year, 1995);
    EXPECT_EQ(scanned.status, records::FileStatus::Ok);
    // The stored dates are read separately from the scan and must agree with it: last day 1
    // January 1995, next day the 2nd.
    records::StoredDates dates = records::readStoredDates("Fim.agm");
    EXPECT_EQ(dates.last.day, 1);
    EXPECT_EQ(dates.next.day, 2);
    // A Ctrl-Z followed only by blanks, line ends or further marks hides nothing, so it is not
    // reported.
    EXPECT_FALSE(dates.textBehindEndMark);
  }
  // A blank line between days is read by the file rules: the next numbers are the next day.
  writeBytes("Meio.agm", *records::formatStationLine(a) + "\r\n" + *records::formatStationLine(b));
  EXPECT_EQ(scanAll("Meio.agm").records.size(), 2u);
  // Text behind a Ctrl-Z is never read, and the stored dates say it is there.
  writeBytes("Oculto.agm", *records::formatStationLine(a) + "\x1a" + *records::formatStationLine(b));
  EXPECT_EQ(scanAll("Oculto.agm").records.size(), 1u);
  records::StoredDates hidden = records::readStoredDates("Oculto.agm");
  EXPECT_TRUE(hidden.textBehindEndMark);
  // The next date follows the last day that was read, 31 December 1994; the day behind the mark
  // does not move it.
  EXPECT_EQ(hidden.next.day, 1);
  EXPECT_EQ(hidden.next.year, 1995);
}

TEST_F(StationFiles, ScanDatesReadsTheDateOfEachWholeLine) {
  // Sixteen values to complete the three of the date: a line with the date alone would be too
  // short to count as a day.
  const std::string rest = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  writeBytes("Datas.agm", "30 4 1995" + rest + "1 5 1995" + rest);  // LF-only lines
  records::StationFileScan scan("Datas.agm");
  double d = -1, m = -1, y = -1;
  int lines = 0;
  while (scan.nextDate(d, m, y)) ++lines;
  EXPECT_EQ(lines, 2);
  // The call that ends the loop leaves the three variables as they were, so they still hold the
  // date of the last line.
  EXPECT_EQ(d, 1);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(y, 1995);
}

TEST_F(StationFiles, ScanReportsOpenFailuresAndDamagedLines) {
  ASSERT_EQ(::mkdir("Pasta.agm", 0755), 0);
  // The date on the second line is good and the fourth value is not. The line is also short, but
  // the bad number is met first and is what gets reported.
  writeBytes("Ruim.agm", *records::formatStationLine(sampleDay()) + "1 2 3 quatro\r\n");

  ScanResult missing = scanAll("Nada.agm");
  EXPECT_TRUE(missing.records.empty());
  EXPECT_EQ(missing.status, records::FileStatus::Missing);
  EXPECT_EQ(missing.error.path, "Nada.agm") << missing.error;
  EXPECT_EQ(missing.error.systemError, ENOENT);

  ScanResult directory = scanAll("Pasta.agm");
  EXPECT_TRUE(directory.records.empty());
  // A name that exists but cannot be read as a file is told apart from a missing one, and the
  // system error says why.
  EXPECT_EQ(directory.status, records::FileStatus::Unreadable);
  EXPECT_EQ(directory.error.path, "Pasta.agm") << directory.error;
  EXPECT_EQ(directory.error.systemError, EISDIR);

  ScanResult damaged = scanAll("Ruim.agm");
  // The whole day before the damaged line is still delivered.
  EXPECT_EQ(damaged.records.size(), 1u);
  EXPECT_EQ(damaged.status, records::FileStatus::Damaged);
  EXPECT_EQ(damaged.error.path, "Ruim.agm");
  EXPECT_EQ(damaged.error.kind, store::ProblemKind::badNumber);
  EXPECT_EQ(damaged.error.line, 2);
  EXPECT_EQ(damaged.error.token, "quatro");
}

TEST_F(StationFiles, ScanDoesNotWaitOnAPipe) {
  // Opening a pipe to read normally waits until someone opens it to write. Nobody does here, so a
  // scan that waited would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo("Cano.agm", 0644), 0);
  ScanResult pipe = scanAll("Cano.agm");
  EXPECT_EQ(pipe.status, records::FileStatus::Unreadable);
}

TEST_F(StationFiles, ScanReadsAcrossLargeFilesInBlocks) {
  // Lines of 343 bytes do not divide the reader's blocks: numbers straddle block edges.
  std::string bytes;
  DailyRecord r = sampleDay();
  for (int i = 1; i <= 1000; ++i) {
    // The day number runs up to 1000 and marks each record with its place in the file; the scan
    // does not check dates against the calendar.
    r.day = i;
    bytes += *records::formatStationLine(r);
  }
  writeBytes("Grande.agm", bytes);
  ScanResult big = scanAll("Grande.agm");
  ASSERT_EQ(big.records.size(), 1000u);
  // Every record is checked, so a day lost, doubled or misread at a block edge shows at its own
  // place.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(big.records[i].day, i + 1);
  EXPECT_EQ(big.records[999].relativeHumidity, 70.123456789);
}

TEST_F(StationFiles, ScanCountsLinesAcrossBlocks) {
  // A bad value far into a large file, on a line of mixed line ends, is named by its line.
  std::string bytes;
  DailyRecord r = sampleDay();
  for (int i = 1; i <= 900; ++i) {
    std::string line = *records::formatStationLine(r);
    // Lines divisible by 3 end in LF, those with remainder 1 in CR, the others keep CR LF. Each
    // must count as one line: taking CR LF as two, or missing a lone CR, would shift the reported
    // number.
    if (i % 3 == 0) line.replace(line.size() - 2, 2, "\n");
    if (i % 3 == 1) line.replace(line.size() - 2, 2, "\r");
    // The replacement is 17 characters wide and stands well before the line end, so only the sixth
    // field changes. The token is reported without the four blanks before it.
    if (i == 777) line.replace(18 * 5, 17, "    1.0000000000X");
    bytes += line;
  }
  writeBytes("Grande.agm", bytes);
  ScanResult big = scanAll("Grande.agm");
  // The 776 lines before the bad one are all delivered, and nothing after it is.
  EXPECT_EQ(big.records.size(), 776u);
  EXPECT_EQ(big.error.kind, store::ProblemKind::badNumber);
  EXPECT_EQ(big.error.line, 777);
  EXPECT_EQ(big.error.token, "1.0000000000X");
}

}  // namespace
