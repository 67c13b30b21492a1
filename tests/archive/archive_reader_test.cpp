// The archive files made days: each export's mapping of the readings, the day rules of hourly
// rows, the files of one station in any order, and the files refused.
#include "archive/archive_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "archive/unit_conversions.h"

namespace {

using archive::ArchiveFault;
using archive::Reading;

std::string fixture(const std::string& name) { return std::string(SOLANTA_TEST_DIR) + "/archive/fixtures/" + name; }

records::SiteConfig taruvena() {
  records::SiteConfig site;
  site.latitude = -22.71;
  site.longitude = -47.63;
  site.altitude = 546;
  site.albedo = 0.23;
  site.angstromA = 0.25;
  site.angstromB = 0.5;
  return site;
}

struct Read {
  std::vector<archive::ArchiveDay> days;
  std::variant<archive::ArchiveSummary, archive::ArchiveProblem> outcome;
};

Read readAll(const std::vector<std::string>& names, archive::DayRules rules = {-1, -3, taruvena()}) {
  if (rules.observationHour < 0) rules.observationHour = 12;
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(fixture(name));
  Read read{{}, archive::ArchiveSummary{}};
  read.outcome = archive::readArchiveDays(paths, rules, [&](const archive::ArchiveDay& day) {
    read.days.push_back(day);
    return true;
  });
  return read;
}

const archive::ArchiveSummary& summaryOf(const Read& read) {
  if (auto* problem = std::get_if<archive::ArchiveProblem>(&read.outcome))
    ADD_FAILURE() << "refused: fault " << static_cast<int>(problem->fault) << " line " << problem->line << " "
                  << problem->column << " " << problem->value;
  static const archive::ArchiveSummary none;
  const auto* summary = std::get_if<archive::ArchiveSummary>(&read.outcome);
  return summary != nullptr ? *summary : none;
}

double reading(const archive::ArchiveDay& day, Reading r) { return day.readings[static_cast<std::size_t>(r)]; }

// The eight readings expected of a day, NaN for missing.
void expectReadings(const archive::ArchiveDay& day, std::array<double, 8> expected) {
  const char* names[] = {"dry", "wet", "max", "min", "sunshine", "rain", "pan", "wind"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (std::isnan(expected[i]))
      EXPECT_TRUE(std::isnan(day.readings[i])) << names[i] << " " << day.readings[i];
    else
      EXPECT_NEAR(day.readings[i], expected[i], 1e-9) << names[i];
  }
}

const double NA = std::nan("");

TEST(ConventionalText, EachReadingFromItsRow) {
  Read read = readAll({"conventional_text.txt"});
  const archive::ArchiveSummary& summary = summaryOf(read);
  EXPECT_EQ(summary.header.layout, archive::ArchiveLayout::conventionalText);
  EXPECT_EQ(summary.header.stationCode, "80000");
  EXPECT_EQ(summary.header.stationName, "VILA TARUVENA - XX");
  EXPECT_EQ(summary.header.latitude, -22.71);
  EXPECT_EQ(summary.header.altitude, 546);
  EXPECT_EQ(summary.rows, 9);
  ASSERT_EQ(read.days.size(), 3u);  // 3 and 4 January are absent: no day is made of them
  EXPECT_EQ(read.days[0].date, (archive::CalendarDay{1961, 1, 1}));
  // bulbs, minimum and rain at 1200; maximum and sunshine at 0000; wind the day's mean at 10 m;
  // the Piche evaporation is no Class A pan.
  expectReadings(read.days[0], {25.8, 24.4, 32.4, 23.9, 1.4, 0, NA, archive::typedWindFromSpeed(0.5)});
  expectReadings(read.days[1], {22, 20, 31, 19.5, 8.2, 12.5, NA, archive::typedWindFromSpeed(2)});
  // a wet bulb, a sunshine and a wind the file leaves empty stay missing
  EXPECT_EQ(read.days[2].date, (archive::CalendarDay{1961, 1, 5}));
  expectReadings(read.days[2], {21, NA, 29.5, 18, NA, 3.2, NA, NA});
  EXPECT_EQ(summary.derived.windFrom10m, 2);
  EXPECT_EQ(summary.derived.wetBulbFromHumidity + summary.derived.wetBulbFromDewPoint, 0);
}

TEST(ConventionalText, AnotherHourForTheBulbs) {
  Read read = readAll({"conventional_text.txt"}, {18, -3, taruvena()});
  summaryOf(read);
  ASSERT_EQ(read.days.size(), 3u);
  EXPECT_EQ(reading(read.days[0], Reading::dryBulb), 30.6);
  EXPECT_EQ(reading(read.days[0], Reading::wetBulb), 25);
  EXPECT_EQ(reading(read.days[0], Reading::minTemp), 23.9);  // still the 1200 row's
}

TEST(ConventionalText, ASecondStationIsRefused) {
  Read read = readAll({"second_station.txt"});
  const auto* problem = std::get_if<archive::ArchiveProblem>(&read.outcome);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->fault, ArchiveFault::secondStation);
  EXPECT_EQ(problem->line, 20);
  EXPECT_EQ(problem->value, "80001");
  EXPECT_EQ(problem->expected, "80000");
}

TEST(ExportCsv, HourlyDaysOfTheLocalDate) {
  Read read = readAll({"export_hourly.csv"});
  const archive::ArchiveSummary& summary = summaryOf(read);
  EXPECT_EQ(summary.header.layout, archive::ArchiveLayout::exportCsv);
  EXPECT_EQ(summary.header.periodicity, archive::Periodicity::hourly);
  EXPECT_EQ(summary.header.stationCode, "A700");
  // 31/12/2019 (local) holds only the first three UTC hours and no reading: left out.
  ASSERT_EQ(read.days.size(), 3u);
  EXPECT_EQ(read.days[0].date, (archive::CalendarDay{2020, 1, 1}));
  // 1 January, local: UTC 03 of the 1st to 02 of the 2nd. Dry bulb and dew point at 1200 UTC
  // (20.0 and 16.0); extremes of the hours' extremes; rain 1.2 + 3.4; wind the mean of 1, 1.5, 2
  // and 2.5 m/s; radiation summed to 25369.4 kJ/m2 with the night's nulls and negatives as 0.
  const records::RoundedDate jan1{1, 1, 2020};
  expectReadings(read.days[0], {20, archive::wetBulbFromDewPoint(20, 16), 26.4, 13.6,
                                archive::sunshineFromRadiation(25.3694, jan1, taruvena()), 4.6, NA,
                                archive::typedWindFromSpeed(1.75)});
  EXPECT_GT(reading(read.days[0], Reading::sunshine), 8.5);
  // 2 January: the dew point at 1200 UTC is null, so the wet bulb is missing.
  expectReadings(read.days[1], {20, NA, 26.4, 13.6, archive::sunshineFromRadiation(25.3694, {2, 1, 2020}, taruvena()),
                                0.6, NA, archive::typedWindFromSpeed(1.75)});
  // 3 January: 11 of its hours. The bulbs at 1200 UTC are there; the rest is missing.
  EXPECT_TRUE(read.days[2].fewHours);
  expectReadings(read.days[2], {20, archive::wetBulbFromDewPoint(20, 16), NA, NA, NA, NA, NA, NA});
  EXPECT_EQ(summary.derived.daysWithFewHours, 1);
  EXPECT_EQ(summary.derived.wetBulbFromDewPoint, 2);
  EXPECT_EQ(summary.derived.sunshineFromRadiation, 2);
  EXPECT_EQ(summary.derived.windFrom10m, 2);
}

TEST(ExportCsv, AnotherUtcOffsetMovesTheDay) {
  // At UTC-0 the 1 January holds the UTC hours 00-23 of the 1st: the rain of 15 and 16 UTC, and
  // 3 January holds 14 hours.
  Read read = readAll({"export_hourly.csv"}, {12, 0, taruvena()});
  summaryOf(read);
  ASSERT_EQ(read.days.size(), 3u);
  EXPECT_EQ(read.days[0].date, (archive::CalendarDay{2020, 1, 1}));
  EXPECT_NEAR(reading(read.days[0], Reading::rain), 4.6, 1e-12);
  EXPECT_TRUE(read.days[2].fewHours);
}

TEST(ExportCsv, DailyConventionalRows) {
  Read read = readAll({"export_daily.csv"});
  const archive::ArchiveSummary& summary = summaryOf(read);
  EXPECT_EQ(summary.header.periodicity, archive::Periodicity::daily);
  ASSERT_EQ(read.days.size(), 3u);
  // the dry bulb the compensated mean, the wet bulb the one of the mean humidity
  expectReadings(read.days[0], {24.6, archive::wetBulbFromHumidity(24.6, 65.5), 31.2, 19.8, 9.5, 0, NA,
                                archive::typedWindFromSpeed(2.1)});
  expectReadings(read.days[1], {22.5, archive::wetBulbFromHumidity(22.5, 88), 28, 20.1, NA, 15.4, NA,
                                archive::typedWindFromSpeed(1.4)});
  expectReadings(read.days[2], {23, archive::wetBulbFromHumidity(23, 80), 29.1, NA, 4, 2.5, NA, NA});
  EXPECT_EQ(summary.derived.wetBulbFromHumidity, 3);
  EXPECT_EQ(summary.derived.dryBulbFromMean, 3);
  EXPECT_EQ(summary.derived.windFrom10m, 2);
}

TEST(ExportCsv, SynopticConventionalRows) {
  Read read = readAll({"export_synoptic.csv"});
  const archive::ArchiveSummary& summary = summaryOf(read);
  EXPECT_EQ(summary.header.periodicity, archive::Periodicity::synoptic);
  ASSERT_EQ(read.days.size(), 1u);
  // no daily mean wind: the mean of the three synoptic speeds, (1.5 + 2 + 3.1) / 3; the rain
  // of the 24 hours to 12 UTC needs the 1800 row of the day before, which the file lacks
  expectReadings(read.days[0], {22.4, 20.6, 30.2, 18.9, 7.5, NA, NA, archive::typedWindFromSpeed(2.2)});
}

TEST(AutomaticYearly, FilesInAnyOrderMakeOneRecord) {
  Read read = readAll({"automatic_2020.csv", "automatic_2019.csv"});
  const archive::ArchiveSummary& summary = summaryOf(read);
  EXPECT_EQ(summary.header.layout, archive::ArchiveLayout::automaticYearly);
  EXPECT_EQ(summary.header.stationCode, "A700");
  EXPECT_EQ(summary.header.latitude, -22.71);
  EXPECT_EQ(summary.files, 2);
  EXPECT_EQ(summary.rows, 96);
  // 29/12 (three UTC hours, no reading) is left out; 31/12 takes its last three hours from 2020.
  ASSERT_EQ(read.days.size(), 4u);
  const archive::CalendarDay dates[] = {{2019, 12, 30}, {2019, 12, 31}, {2020, 1, 1}, {2020, 1, 2}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(read.days[i].date, dates[i]) << i;
  const double wet = archive::wetBulbFromDewPoint(20, 15);
  expectReadings(read.days[1],
                 {20, wet, 26.4, 13.6, archive::sunshineFromRadiation(25.3694, {31, 12, 2019}, taruvena()), 0, NA,
                  archive::typedWindFromSpeed(2)});
  // -9999 at one hour of 1 January: the mean of the other 23
  EXPECT_NEAR(reading(read.days[2], Reading::wind), archive::typedWindFromSpeed(2), 1e-9);
  // 2 January has 21 hours: extremes and mean are made, the rain sum is not; the three hours
  // missing are night hours, so the radiation still sums.
  EXPECT_FALSE(read.days[3].fewHours);
  expectReadings(read.days[3], {20, wet, 26.4, 13.6, archive::sunshineFromRadiation(25.3694, {2, 1, 2020}, taruvena()),
                                NA, NA, archive::typedWindFromSpeed(2)});
}

TEST(AutomaticYearly, AnotherStationIsRefused) {
  Read read = readAll({"automatic_2020.csv", "automatic_other_station.csv"});
  const auto* problem = std::get_if<archive::ArchiveProblem>(&read.outcome);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->fault, ArchiveFault::secondStation);
  EXPECT_EQ(problem->value, "A701");
  EXPECT_EQ(problem->expected, "A700");
}

TEST(AutomaticYearly, OverlappingFilesAreRefused) {
  Read read = readAll({"automatic_2020.csv", "automatic_2020.csv"});
  const auto* problem = std::get_if<archive::ArchiveProblem>(&read.outcome);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->fault, ArchiveFault::outOfOrder);  // the second copy starts before the first ends
  EXPECT_EQ(problem->value, "1/1/2020 0000");
  EXPECT_EQ(problem->expected, "2/1/2020 2300");
}

TEST(ArchiveFiles, WhatIsNoArchiveFileIsRefused) {
  Read read = readAll({"not_archive.csv"});
  const auto* problem = std::get_if<archive::ArchiveProblem>(&read.outcome);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->fault, ArchiveFault::notAnArchive);
  EXPECT_FALSE(archive::opensAsArchive(fixture("not_archive.csv")));
  for (const char* name : {"conventional_text.txt", "export_hourly.csv", "automatic_2019.csv"})
    EXPECT_TRUE(archive::opensAsArchive(fixture(name))) << name;
  Read missing = readAll({"no_such_file.csv"});
  ASSERT_TRUE(std::holds_alternative<archive::ArchiveProblem>(missing.outcome));
  EXPECT_EQ(std::get<archive::ArchiveProblem>(missing.outcome).fault, ArchiveFault::cannotOpen);
}

TEST(ArchiveFiles, BlankLinesBeforeTheHeader) {
  const std::string path = ::testing::TempDir() + "blank_first.csv";
  {
    std::ofstream out(path, std::ios::binary);
    std::ifstream in(fixture("export_daily.csv"), std::ios::binary);
    out << "\r\n  \r\n" << in.rdbuf();
  }
  EXPECT_TRUE(archive::opensAsArchive(path));
  archive::DayRules rules{12, -3, taruvena()};
  long days = 0;
  auto read = archive::readArchiveDays({path}, rules, [&](const archive::ArchiveDay&) { return ++days > 0; });
  EXPECT_TRUE(std::holds_alternative<archive::ArchiveSummary>(read));
  EXPECT_EQ(days, 3);
  std::remove(path.c_str());
}

TEST(ArchiveFiles, TheHeaderGivesTheSite) {
  for (const char* name : {"conventional_text.txt", "export_hourly.csv", "automatic_2020.csv"}) {
    auto header = archive::readArchiveHeaderOf(fixture(name));
    ASSERT_TRUE(std::holds_alternative<archive::ArchiveHeader>(header)) << name;
    const archive::ArchiveHeader& h = std::get<archive::ArchiveHeader>(header);
    EXPECT_EQ(h.latitude, -22.71) << name;
    EXPECT_EQ(h.longitude, -47.63) << name;
    EXPECT_EQ(h.altitude, 546) << name;
  }
}

}  // namespace
