// "solanta export": the stored days back as CSV, with every digit the file keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/csv_format.h"
#include "cli/export_command.h"
#include "numbers/plain_number.h"
#include "cli_run.h"
#include "records/config_file.h"
#include "records/station_file.h"
#include "records/station_scan.h"
#include "eto/fao56_eto.h"
#include "support/scripted_session.h"

using clitest::fields;
using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Nineteen stored fields, then one computed column. The tests index by this order: 3 is the dry
// bulb, 10 the wind, 19 the FAO-56 value, so a new column in the middle shifts those checks.
const char* const kHeader =
    "day,month,year,dryBulbTemp,wetBulbTemp,maxTemp,minTemp,sunshineHours,precipitation,panEvaporation,wind,"
    "meanTemp,relativeHumidity,panCoefficient,etoPan,etoPenman,etoRadiation,etoLinacre,etoHargreaves,etoFao56";

// 40 days from 25 January 1995 with readings that vary from day to day.
std::vector<std::vector<std::string>> sampleDays() {
  // Each inner vector is one input row of nine texts: the date, then the seven readings from dry
  // bulb to pan evaporation, then the wind. The first is 25/1/1995 with 22.3, 17.15, 29, 16.8, 0,
  // 12.7, 5.25 and 60.5.
  std::vector<std::vector<std::string>> days;
  int day = 25, month = 1;
  for (int i = 0; i < 40; ++i) {
    days.push_back({std::to_string(day) + "/" + std::to_string(month) + "/1995", std::to_string(22 + i % 7) + ".3",
                    std::to_string(17 + i % 3) + ".15", std::to_string(29 + i % 5), "16.8", std::to_string(i % 11),
                    i % 4 == 0 ? "12.7" : "0", "5.25", std::to_string(60 + 3 * i) + ".5"});
    // January ends at i = 6 and February at i = 34, so the last day (i = 39) is 5 March and the
    // limit of 28 is never reached in that month.
    if (++day > (month == 1 ? 31 : 28)) day = 1, ++month;
  }
  return days;
}

// Puts the sample days through the real import command, then reads the station file back into
// `stored`. Tests can so compare an export both with what was typed (`days`) and with what the
// file holds (`stored`), index by index.
class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", kConfig);
    std::string csv = "d,a,b,c,d,e,f,g,h\n";
    for (const auto& day : days) {
      for (std::size_t i = 0; i < day.size(); ++i) csv += (i ? "," : "") + day[i];
      csv += "\n";
    }
    session.writeFile("dias.csv", csv);
    // A fatal failure in SetUp keeps the test body from running, so no test works on a station
    // that was not imported.
    ASSERT_EQ(runCommand(session, {"import", "Lagoa", "dias.csv"}).exitStatus, 0);
    records::StationFileScan scan((session.dir() / "Lagoa.agm").string());
    for (records::DailyRecord r; scan.next(r);) stored.push_back(r);
    // The tests pair days[i] with stored[i]; a dropped or doubled day has to stop here.
    ASSERT_EQ(stored.size(), days.size());
  }
  records::SiteConfig site() const { return records::loadSiteConfig((session.dir() / "Config.agm").string()).config; }
  ScriptedSession session;
  std::vector<std::vector<std::string>> days = sampleDays();
  std::vector<records::DailyRecord> stored;
};

TEST_F(Export, GivesBackTheObservationsAndTheDerivedValues) {
  auto result = runCommand(session, {"export", "Lagoa"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), days.size() + 1);
  EXPECT_EQ(rows[0], kHeader);
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(rows[i + 1]);
    const std::vector<std::string> values = fields(rows[i + 1]);
    ASSERT_EQ(values.size(), 20u);
    // The observations as typed, the wind as stored (x 1.15).
    EXPECT_EQ(values[0] + "/" + values[1] + "/" + values[2], days[i][0]);
    // The date is one input field but three output columns, hence the shift by two: input 1 is
    // column 3, input 7 is column 9. The wind, input 8, is left out because it is stored scaled.
    for (std::size_t k = 1; k < 8; ++k) EXPECT_DOUBLE_EQ(std::stod(values[k + 2]), std::stod(days[i][k]));
    EXPECT_NEAR(std::stod(values[10]), std::stod(days[i][8]) * 1.15, 1e-9);
    // Every value, derived ones included, is exactly what the file holds.
    const auto file = records::values(stored[i]);
    // Exact equality is meant: the text carries all the digits in the file, so it parses to the
    // same double. The limit of 19 leaves out the last column, which the file does not hold.
    for (std::size_t k = 0; k < 19; ++k) EXPECT_EQ(std::stod(values[k]), file[k]) << "field " << k;
    // FAO-56 with the current Config.agm, to the eleven digits of the other columns.
    const std::optional<double> fao56 = eto::fao56EtoOfStoredDay(stored[i], site(), 2);
    ASSERT_TRUE(fao56.has_value());
    EXPECT_EQ(values[19], numbers::plainStoredValue(*fao56));
  }
}

TEST_F(Export, APeriodAndTheSemicolonConvention) {
  // Covers both date orders, day/month/year and year-month-day, and both ways to give an option
  // its value, after a space or after "=".
  auto result = runCommand(session, {"export", "Lagoa", "--from", "31/1/1995", "--to=1995-02-02", "--sep", ";"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  // The header and three days: both ends of the period are included.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(fields(rows[0], ';').size(), 20u);
  const char* dates[] = {"31;1;1995;", "1;2;1995;", "2;2;1995;"};
  for (int i = 0; i < 3; ++i) {
    // rfind with position 0 can match only at the start of the row, which makes it a prefix test.
    EXPECT_EQ(rows[i + 1].rfind(dates[i], 0), 0u) << rows[i + 1];
    EXPECT_EQ(rows[i + 1].find('.'), std::string::npos) << rows[i + 1];
  }
  EXPECT_EQ(fields(rows[1], ';')[3], "28,3");  // 22 + 6 (the seventh day), decimal comma
}

TEST_F(Export, MissingAndDamagedFilesAreErrors) {
  auto missing = runCommand(session, {"export", "Nada"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: Nada.agm: arquivo de estação inexistente\n");
  EXPECT_EQ(missing.out, "");

  // Three fields, the last of them not a number, so the line cannot be read as a day.
  session.writeFile("Ruim.agm", " 1.0 2.0 x\r\n");
  auto damaged = runCommand(session, {"export", "Ruim"});
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_EQ(damaged.out, "");  // no half table
  EXPECT_NE(damaged.err.find("Ruim.agm"), std::string::npos);
}

// The command line spells the screens' "äo" as "ão", but never in the station's own name.
TEST_F(Export, AStationNameKeepsItsOwnSpellingInMessages) {
  auto missing = runCommand(session, {"export", "Feijäo"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: Feijäo.agm: arquivo de estação inexistente\n");
  session.writeFile("Feijäo.agm", " 1.0 2.0 x\r\n");
  auto damaged = runCommand(session, {"export", "Feijäo"});
  EXPECT_EQ(damaged.err.find("Feijão"), std::string::npos) << damaged.err;
  EXPECT_NE(damaged.err.find("Feijäo.agm"), std::string::npos) << damaged.err;
}

// Builds the expected CSV field by field with formatRow and compares it with exportRow for each
// day, then with the command's whole output, once per separator.
TEST(ExportLargeFile, RowsWrittenInBlocksAreTheRowsOfEveryDayInOrder) {
  // Some 300 kB of CSV: several output blocks, each row as its fields joined give it.
  ScriptedSession session;
  std::string file;
  std::vector<records::DailyRecord> days;
  for (int i = 0; i < 1500; ++i) {
    records::DailyRecord r;
    // Days stop at 28, so every date is valid, and 28 x 12 = 336 rows make a year. Dates rise
    // without repeats from 1/1/1950 to 16/6/1954 (i = 1499).
    r.day = 1 + i % 28, r.month = 1 + i / 28 % 12, r.year = 1950 + i / 336;
    double* values[] = {&r.dryBulbTemp, &r.wetBulbTemp, &r.maxTemp, &r.minTemp, &r.sunshineHours,
                        &r.precipitation, &r.panEvaporation, &r.wind, &r.meanTemp, &r.relativeHumidity,
                        &r.panCoefficient, &r.etoPan, &r.etoPenman, &r.etoRadiation, &r.etoLinacre,
                        &r.etoHargreaves};
    // The first factor runs from -3 to 3, giving negative, small and positive values, many with
    // endless decimals: i = 1, k = 0 gives -2/3 + 0.001.
    for (std::size_t k = 0; k < std::size(values); ++k) *values[k] = (i % 7 - 3) * static_cast<double>(k + 1) / 3.0 + i * 1e-3;
    file += *records::formatStationLine(r);
    // The record is kept unrounded, not read back from the file. The comparison still holds
    // because plainStoredValue cuts each value to the eleven digits the file has.
    days.push_back(r);
  }
  session.writeFile("Grande.agm", file);  // no Config.agm: the FAO-56 column stays empty
  for (auto [sep, option] : {std::pair{cli::Separator::comma, ","}, std::pair{cli::Separator::semicolon, ";"}}) {
    std::vector<std::string> header = cli::dailyRecordFieldNames();
    header.push_back("etoFao56");
    std::string expected = cli::formatRow(header, sep);
    // Each row as fields, each quoted where needed: plain numbers never are.
    for (const records::DailyRecord& day : days) {
      std::vector<std::string> fields;
      for (double value : records::values(day)) fields.push_back(cli::withDecimalMark(numbers::plainStoredValue(value), sep));
      fields.push_back("");
      expected += cli::formatRow(fields, sep);
      ASSERT_EQ(cli::exportRow(day, std::nullopt, sep), cli::formatRow(fields, sep));
      // Any number would do here: it exercises the last column filled, as the line before did with
      // it empty.
      fields.back() = cli::withDecimalMark(numbers::plainStoredValue(day.etoPenman / 3), sep);
      ASSERT_EQ(cli::exportRow(day, day.etoPenman / 3, sep), cli::formatRow(fields, sep));
    }
    auto result = runCommand(session, {"export", "Grande", "--sep", option});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_GT(result.out.size(), 200000u);
    // Comparing inside EXPECT_TRUE makes a failure print just the separator instead of two texts
    // of some 300 kB.
    EXPECT_TRUE(result.out == expected) << option;
  }
}

// The form is a sign or space, one digit, the point, ten decimals, E, a sign and two exponent
// digits. The exponent moves the point and trailing zeros go: 1.2345678901E+04 becomes
// 12345.678901, and 1.5000000000E+01 becomes 15 with no point left.
TEST(PlainNumber, TheSeventeenCharacterFormAsAPlainDecimal) {
  struct Case {
    const char* form;
    const char* plain;
  };
  const Case cases[] = {
      {" 1.5000000000E+01", "15"},           {" 7.0000000000E-02", "0.07"},
      {"-2.5000000000E+00", "-2.5"},         {" 0.0000000000E+00", "0"},
      {" 1.2345678901E+04", "12345.678901"}, {" 1.2345678901E+10", "12345678901"},
      {" 1.0000000000E+12", "1000000000000"}, {"-9.9999999999E-05", "-0.000099999999999"},
      {" 7.4635731763E+01", "74.635731763"},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers::plainFromValue17(c.form), c.plain) << c.form;
  // The .25 is exact in binary, so the eleventh digit is a true tie: it goes up to .3, where
  // rounding half to even would give .2.
  EXPECT_EQ(numbers::plainStoredValue(1234567890.25), "1234567890.3");  // eleven digits, as stored
  // A three-digit exponent does not fit the form's two, so the value stays in scientific notation.
  EXPECT_EQ(numbers::plainStoredValue(1e200), "1.0000000000e+200");       // only a hand-edited file
}

}  // namespace
