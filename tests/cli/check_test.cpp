// "solanta check": one planted fault of each kind is found once; a clean record gives no rows.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "check/finding.h"
#include "cli/check_words.h"
#include "cli/csv_format.h"
#include "eto/day_intake.h"
#include "numbers/plain_number.h"
#include "cli_run.h"
#include "records/date.h"
#include "records/config_file.h"
#include "numbers/fixed_format.h"
#include "records/number_reader.h"
#include "records/station_file.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Builds daily station records in memory, writes them with a configuration into a session
// directory, runs the built program's check command there and compares its exit status, CSV rows
// and stderr summary. Expected derived values come from the same intake code, with kSite as
// configuration, so a day passed through computed() agrees with the Config.agm that the fixture
// writes. Most tests start from cleanRecord() and change it; the order is edit a reading,
// recompute the day, turn the days into text, write the file, run. Editing a derived value without
// recomputing is how a mismatch is planted. PlantedRecord couples such a damaged record with the
// rows expected for it.
const records::SiteConfig kSite = testsupport::fixtureSite();

// The day as the import stores it, for its own date.
records::DailyRecord computed(records::DailyRecord r) {
  // std::get throws std::bad_variant_access if the intake gives anything but a TakenDay, so a
  // fixture day that it refuses stops the test here and not in a later comparison.
  return std::get<eto::TakenDay>(eto::DayIntake(kSite).recompute(r)).record;
}

// 1995 and 1996, every day, with readings spread evenly over narrow ranges: no value can lie
// 4 standard deviations from its month's mean.
std::vector<records::DailyRecord> cleanRecord() {
  // The fixed seed makes each call return the same record, so tests can index into it and count
  // its lines: 365 + 366 = 731 days.
  std::vector<records::DailyRecord> days;
  unsigned seed = 11;
  auto next = [&seed](int range) {
    // Unsigned arithmetic wraps by definition, so the sequence is well defined. The shift drops
    // the low bits, which repeat soonest in this kind of generator; the remainder then gives 0 to
    // range - 1.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int year = 1995; year <= 1996; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= records::daysInMonth(month, year); ++day) {
        records::DailyRecord r{};
        r.day = day;
        r.month = month;
        r.year = year;
        // The temperature ranges do not overlap: minimum 12.0 to 15.9, wet bulb 16.0 to 18.9, dry
        // bulb 22.0 to 29.9, maximum 31.0 to 34.9. A day therefore keeps its readings in a
        // consistent order whatever is drawn.
        r.dryBulbTemp = 22 + next(80) / 10.0;
        r.wetBulbTemp = 16 + next(30) / 10.0;
        r.maxTemp = 31 + next(40) / 10.0;
        r.minTemp = 12 + next(40) / 10.0;
        r.sunshineHours = next(100) / 10.0;
        // A rainy day draws twice and a dry day once, so changing this line, or the order of the
        // draws, shifts all later readings.
        r.precipitation = next(3) == 0 ? next(300) / 10.0 : 0;
        r.panEvaporation = 3 + next(40) / 10.0;
        r.wind = 46 + next(138);
        days.push_back(computed(r));
      }
  return days;
}

// One line per day, in vector order, with no heading, so index i becomes line i + 1. The formatted
// line is dereferenced without a test: each day must be one that formatStationLine can write.
std::string stationText(const std::vector<records::DailyRecord>& days) {
  std::string text;
  for (const records::DailyRecord& r : days) text += *records::formatStationLine(r);
  return text;
}

// Returns the first match, which for a duplicated day is the earlier copy. A date that is absent
// throws, so a mistyped one cannot turn into a position past the end.
std::size_t indexOf(const std::vector<records::DailyRecord>& days, int day, int month, int year) {
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i].day == day && days[i].month == month && days[i].year == year) return i;
  throw std::runtime_error("no such day in the fixture");
}

struct ExpectedRow {
  std::string date, field, value, test, rule;
  long line = 0;  // filled in as the faults are planted
};

// The clean record with one fault of each kind; the rows check must write for them.
struct PlantedRecord {
  std::vector<records::DailyRecord> days = cleanRecord();
  std::vector<ExpectedRow> rows;

  PlantedRecord() {
    records::DailyRecord& rain = days[indexOf(days, 10, 1, 1995)];
    rain.precipitation = -1;
    rain = computed(rain);

    records::DailyRecord& humid = days[indexOf(days, 20, 1, 1995)];
    const double humidity = humid.relativeHumidity;
    humid.relativeHumidity = 104.5;  // a hand edit

    days.erase(days.begin() + static_cast<long>(indexOf(days, 20, 2, 1995)));

    const std::size_t twice = indexOf(days, 10, 3, 1995);
    days.insert(days.begin() + static_cast<long>(twice) + 1, days[twice]);

    records::DailyRecord thirtyFirst = days[indexOf(days, 30, 4, 1995)];
    thirtyFirst.day = 31;
    days.insert(days.begin() + static_cast<long>(indexOf(days, 30, 4, 1995)) + 1, computed(thirtyFirst));

    records::DailyRecord stray = days[indexOf(days, 15, 6, 1995)];
    stray.year = 1994;
    days.insert(days.begin() + static_cast<long>(indexOf(days, 15, 6, 1995)) + 1, computed(stray));

    records::DailyRecord& edited = days[indexOf(days, 5, 8, 1995)];
    const double penman = edited.etoPenman;
    edited.etoPenman = penman + 0.5;

    records::DailyRecord& pan = days[indexOf(days, 20, 7, 1996)];
    pan.panEvaporation = 55;  // a slip for 5.5
    pan = computed(pan);

    auto line = [this](int d, int m, int y) { return static_cast<long>(indexOf(days, d, m, y)) + 1; };
    rows = {
        {"10/1/1995", "precipitation", "-1", "entry", "Precipitação -1.0 menor que zero", line(10, 1, 1995)},
        {"20/1/1995", "relativeHumidity", "104.5", "humidity", "Umidade relativa 104.5 fora de 0 a 100 %", line(20, 1, 1995)},
        {"20/1/1995", "relativeHumidity", "104.5", "derived",
         "difere do recálculo com o Config.agm atual: " + numbers::plainStoredValue(humidity), line(20, 1, 1995)},
        {"21/2/1995", "date", "1", "missingDays", "falta 1 dia entre 19/2/1995 e 21/2/1995", line(21, 2, 1995)},
        {"10/3/1995", "date", "10/3/1995", "twice", "dia gravado duas vezes: repete a linha " + std::to_string(line(10, 3, 1995)),
         line(10, 3, 1995) + 1},
        {"31/4/1995", "date", "31/4/1995", "calendar", "data fora do calendário", line(31, 4, 1995)},
        {"15/6/1994", "date", "15/6/1994", "order",
         "data fora de ordem: anterior a 15/6/1995 (linha " + std::to_string(line(15, 6, 1995)) + ")",
         line(15, 6, 1994)},
        {"5/8/1995", "etoPenman", numbers::plainStoredValue(penman + 0.5), "derived",
         "difere do recálculo com o Config.agm atual: " + numbers::plainStoredValue(penman), line(5, 8, 1995)},
        {"20/7/1996", "panEvaporation", "55", "limit",
         "ECA 55.0 acima de 30.0 mm, além do recorde mundial ou da faixa do instrumento", line(20, 7, 1996)},
    };
  }

};

const char* const kHeader = "line,date,field,value,test,rule";

class Check : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so a test that replaces or removes Config.agm
  // does not affect the others.
  void SetUp() override { session.writeFile("Config.agm", *records::formatConfigLine(kSite)); }
  ScriptedSession session;
};

TEST_F(Check, ACleanRecordGivesNoRows) {
  session.writeFile("Lagoa.agm", stationText(cleanRecord()));
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, std::string(kHeader) + "\n");
  EXPECT_EQ(result.err,
            "solanta: Lagoa.agm: 731 dias verificados, 0 ocorrências (plausibilidade 0, umidade relativa 0, data fora do "
            "calendário 0, data fora de ordem 0, dias faltando 0, dia repetido 0, valores derivados 0, fora do clima "
            "0)\n");
}

TEST_F(Check, AConfigurationChangedSinceShowsInTheDerivedValues) {
  session.writeFile("Lagoa.agm", stationText(cleanRecord()));
  records::SiteConfig changed = kSite;
  changed.penmanC = 1.1;
  // Replaces the file from SetUp after the days were computed with kSite, so the stored etoPenman
  // values rest on the old coefficient. The other derived values still agree, which gives one row
  // per day: 731 plus the header.
  session.writeFile("Config.agm", *records::formatConfigLine(changed));
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 732u);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(fields(rows[i])[2], "etoPenman") << rows[i];
  EXPECT_NE(result.err.find("valores derivados 731"), std::string::npos) << result.err;
}

// Missing readings agree with the recomputation: the values that rest on them are missing in
// the file and in it alike. They are listed once per month of a year and reading, with what
// the month rule makes of the month. A hand-edited value that no line can hold (rain of 1E+200, read
// by the full conversion) reaches the intake's storable check: the day is not recomputed.
TEST_F(Check, MissingReadingsAgreeAndAValueNoLineCanHoldIsNamed) {
  std::vector<records::DailyRecord> days = cleanRecord();
  records::DailyRecord& holes = days[40];
  holes.sunshineHours = records::kMissing;
  holes.wetBulbTemp = records::kMissing;
  holes = computed(holes);
  days[41] = records::missingDay({days[41].day, days[41].month, days[41].year});
  std::string text = stationText(days);
  const std::size_t rainOfDay60 = 59 * 343 + 8 * 18;
  text.replace(rainOfDay60, 17, " 1.0000000000E+200");
  text.erase(rainOfDay60 + 18, 1);  // one space fewer behind it: the line keeps its length
  session.writeFile("Lagoa.agm", text);
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 11u) << result.out;
  EXPECT_EQ(rows[1], "41,10/2/1995,wetBulbTemp,,missing,\"ausente em 2 dias de 2/1995, 2 seguidos: a média do mês vale (no "
                     "máximo 5 dias, 3 seguidos)\"");
  EXPECT_EQ(rows[2], "41,10/2/1995,sunshineHours,,missing,\"ausente em 2 dias de 2/1995, 2 seguidos: a média do mês vale (no "
                     "máximo 5 dias, 3 seguidos)\"");
  EXPECT_EQ(rows[3], "42,11/2/1995,dryBulbTemp,,missing,\"ausente em 1 dia de 2/1995: a média do mês vale (no máximo 5 dias, "
                     "3 seguidos)\"");
  EXPECT_EQ(rows[6], "42,11/2/1995,precipitation,,missing,ausente em 1 dia de 2/1995: o mês fica sem total de chuva");
  for (std::size_t r = 1; r <= 8; ++r) EXPECT_EQ(fields(rows[r])[3], "") << rows[r];
  EXPECT_EQ(rows[9], "60,1/3/1995,,,derived,recálculo com o Config.agm atual: valor calculado que não pode ser gravado (fora "
                     "da faixa)");
  // The rain no line can hold is also beyond the world record.
  EXPECT_EQ(rows[10], "60,1/3/1995,precipitation,1.0000000000e+200,limit,\"precipitação 1.0000000000e+200 acima de "
                      "1825.0 mm, além do recorde mundial ou da faixa do instrumento\"");
  EXPECT_NE(result.err.find(", fora do clima 0, valores ausentes 8, limites 1)\n"), std::string::npos) << result.err;
}

// A month that fails the mean rule says so; the rule counts the days the file does not hold.
TEST_F(Check, AMonthOfMissingReadingsSaysWhatTheRuleMakesOfIt) {
  std::vector<records::DailyRecord> days = cleanRecord();
  for (std::size_t d = 9; d <= 12; ++d) {  // 10-13 January 1995: four in a row
    days[d].maxTemp = records::kMissing;
    days[d] = computed(days[d]);
  }
  days.erase(days.begin(), days.begin() + 3);  // the record starts on 4 January
  days[0].sunshineHours = records::kMissing;
  days[0] = computed(days[0]);
  session.writeFile("Lagoa.agm", stationText(days));
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 3u) << result.out;
  EXPECT_EQ(rows[1], "1,4/1/1995,sunshineHours,,missing,\"ausente em 1 dia de 1/1995 (e 3 dias fora do arquivo), 4 seguidos: o "
                     "mês fica sem média (faltam mais de 5 dias ou mais de 3 seguidos)\"");
  EXPECT_EQ(rows[2], "7,10/1/1995,maxTemp,,missing,\"ausente em 4 dias de 1/1995 (e 3 dias fora do arquivo), 4 seguidos: o mês "
                     "fica sem média (faltam mais de 5 dias ou mais de 3 seguidos)\"");
}

TEST_F(Check, EachPlantedFaultIsFoundOnce) {
  const PlantedRecord planted;
  session.writeFile("Lagoa.agm", stationText(planted.days));
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 1);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), planted.rows.size() + 1) << result.out;
  EXPECT_EQ(rows[0], kHeader);
  for (std::size_t i = 0; i < planted.rows.size(); ++i) {
    const ExpectedRow& e = planted.rows[i];
    SCOPED_TRACE(rows[i + 1]);
    const std::optional<std::vector<std::string>> got = cli::splitRow(rows[i + 1], cli::Separator::comma);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, (std::vector<std::string>{std::to_string(e.line), e.date, e.field, e.value, e.test, e.rule}));
  }
  EXPECT_EQ(result.err,
            "solanta: Lagoa.agm: 733 dias verificados, 9 ocorrências (plausibilidade 1, umidade relativa 1, data fora do "
            "calendário 1, data fora de ordem 1, dias faltando 1, dia repetido 1, valores derivados 2, fora do clima 0, "
            "limites 1)\n");
}

TEST_F(Check, APeriodAndTheDecimalComma) {
  const PlantedRecord planted;
  session.writeFile("Lagoa.agm", stationText(planted.days));
  auto august = runCommand(session, {"check", "Lagoa", "--from", "1/8/1995", "--to", "1995-08-31", "--sep", ";"});
  EXPECT_EQ(august.exitStatus, 1);
  const std::vector<std::string> rows = lines(august.out);
  ASSERT_EQ(rows.size(), 2u) << august.out;
  EXPECT_EQ(rows[0], "line;date;field;value;test;rule");
  const ExpectedRow& penman = planted.rows[7];
  EXPECT_EQ(fields(rows[1], ';')[3], cli::withDecimalMark(penman.value, cli::Separator::semicolon));
  EXPECT_NE(fields(rows[1], ';')[3].find(','), std::string::npos);
  // The recomputed value in the rule's words takes the same decimal comma as the value.
  const std::string recomputed = "difere do recálculo com o Config.agm atual: ";
  ASSERT_EQ(penman.rule.rfind(recomputed, 0), 0u);
  EXPECT_EQ(fields(rows[1], ';')[5],
            recomputed + cli::withDecimalMark(penman.rule.substr(recomputed.size()), cli::Separator::semicolon));

  // No rule of the whole record writes a decimal point between digits with --sep ';'.
  auto whole = runCommand(session, {"check", "Lagoa", "--sep", ";"});
  const std::vector<std::string> wholeRows = lines(whole.out);
  ASSERT_EQ(wholeRows.size(), planted.rows.size() + 1) << whole.out;
  for (std::size_t i = 1; i < wholeRows.size(); ++i) {
    const std::string rule = fields(wholeRows[i], ';')[5];
    for (std::size_t at = 1; at + 1 < rule.size(); ++at)
      EXPECT_FALSE(rule[at] == '.' && std::isdigit(static_cast<unsigned char>(rule[at - 1])) &&
                   std::isdigit(static_cast<unsigned char>(rule[at + 1])))
          << wholeRows[i];
  }
  // The line of the file, not of the days checked.
  EXPECT_EQ(fields(rows[1], ';')[0], std::to_string(penman.line));

  auto clean1996 = runCommand(session, {"check", "Lagoa", "--from", "1/1/1996", "--to", "30/6/1996"});
  EXPECT_EQ(clean1996.exitStatus, 0);
  EXPECT_EQ(clean1996.out, std::string(kHeader) + "\n");
}

// The climatological outliers rest on the biweight mean and standard deviation, which the
// outliers themselves do not pull: many faulty values in one calendar month are all found.
TEST_F(Check, ManyOutliersInOneMonthAreAllFound) {
  // Forty Januaries, 34 of their maxima 20 degrees too high.
  std::vector<records::DailyRecord> days;
  for (const records::DailyRecord& r : cleanRecord())
    if (r.month == 1 && r.year == 1995) days.push_back(r);
  std::vector<records::DailyRecord> januaries;
  long planted = 0;
  for (int year = 1960; year < 2000; ++year)
    for (records::DailyRecord r : days) {
      r.year = year;
      if (januaries.size() % 37 == 5) r.maxTemp += 20, ++planted;
      januaries.push_back(computed(r));
    }
  ASSERT_EQ(planted, 34);
  session.writeFile("Lagoa.agm", stationText(januaries));
  auto result = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(result.exitStatus, 1);
  long listed = 0;
  for (const std::string& row : lines(result.out))
    listed += fields(row)[2] == "maxTemp" && fields(row)[4] == "outlier";
  EXPECT_EQ(listed, planted) << result.out;
}

TEST_F(Check, ADamagedFileOrAMissingConfigurationStopsIt) {
  session.writeFile("Lagoa.agm", stationText(cleanRecord()) + " 1.0 2.0 x\r\n");
  auto damaged = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_EQ(damaged.out, "");  // no half list
  EXPECT_EQ(damaged.err.rfind("solanta: Lagoa.agm, linha 732", 0), 0u) << damaged.err;

  std::filesystem::remove(session.dir() / "Config.agm");
  auto noConfig = runCommand(session, {"check", "Lagoa"});
  EXPECT_EQ(noConfig.exitStatus, 1);
  EXPECT_EQ(noConfig.out, "");
  EXPECT_EQ(noConfig.err, clitest::kNoConfigText);

  auto missing = runCommand(session, {"check", "Nada"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: Nada.agm: arquivo de estação inexistente\n");
}

}  // namespace

namespace {

// Days behind a Ctrl-Z are never read: check names them instead of reporting nothing.
TEST(CheckHiddenDays, DaysBehindACtrlZAreNamedAndCountAsAFinding) {
  testsupport::ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string days = testsupport::fixtureStationFile(4);  // 28/12/1994 to 31/12/1994
  session.writeFile("Rio.agm", days.substr(0, 2 * 343) + "\x1a\r\n" + days.substr(2 * 343));
  auto result = clitest::runCommand(session, {"check", "Rio"});
  EXPECT_EQ(result.exitStatus, 1);
  // at(0) throws when stderr is empty, which gives a clear failure instead of a read outside the
  // vector.
  EXPECT_EQ(clitest::lines(result.err).at(0),
            "solanta: Rio.agm: 2 dias depois de um Ctrl-Z (linha 4, de 30/12/1994 a 31/12/1994), que nenhum leitor "
            "vê; apague o Ctrl-Z para que contem");
  // The same four days, now all ahead of the mark, must give status 0, so the mark alone does not
  // count.
  session.writeFile("Rio.agm", days + "\x1a\r\n");  // an end mark with nothing behind it is no finding
  auto clean = clitest::runCommand(session, {"check", "Rio"});
  EXPECT_EQ(clean.exitStatus, 0) << clean.err;
}

}  // namespace

namespace {

// The readings of a station file, line by line.
std::vector<records::DailyRecord> readDays(const std::string& bytes) {
  std::vector<records::DailyRecord> days;
  constexpr std::size_t width = records::kStationLineWidth + 2;
  for (std::size_t at = 0; at + width <= bytes.size(); at += width) {
    records::NumberReader reader(std::string_view(bytes).substr(at, width));
    records::DailyRecord r;
    EXPECT_TRUE(records::readStationLine(reader, r));
    days.push_back(r);
  }
  return days;
}

class CheckMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", *records::formatConfigLine(kSite));
    days = cleanRecord();
    // The maximum below the minimum with the dry bulb above both: the maximum is the suspect.
    records::DailyRecord& low = days[indexOf(days, 3, 3, 1995)];
    low.maxTemp = low.minTemp - 1;
    low.dryBulbTemp = low.minTemp + 6;
    low.wetBulbTemp = low.dryBulbTemp - 4;
    low = computed(low);
    // The same with the dry bulb between them: nothing tells, both are suspect.
    records::DailyRecord& between = days[indexOf(days, 9, 9, 1995)];
    between.maxTemp = 14;
    between.minTemp = 16;
    between.dryBulbTemp = 15;
    between.wetBulbTemp = 13;
    between = computed(between);
    // A maximum 15 degrees above the days around it.
    records::DailyRecord& spike = days[indexOf(days, 20, 5, 1996)];
    spike.maxTemp += 15;
    spike = computed(spike);
    original = stationText(days);
    session.writeFile("Lagoa.agm", original);
  }
  ScriptedSession session;
  std::vector<records::DailyRecord> days;
  std::string original;
};

TEST_F(CheckMarks, TheDryBulbTellsTheSuspectExtreme) {
  auto result = runCommand(session, {"check", "Lagoa"});
  std::vector<std::string> range;
  for (const std::string& row : lines(result.out))
    if (fields(row)[4] == "range") range.push_back(fields(row)[1] + " " + fields(row)[2]);
  EXPECT_EQ(range, (std::vector<std::string>{"3/3/1995 maxTemp", "9/9/1995 maxTemp", "9/9/1995 minTemp"}))
      << result.out;
}

TEST_F(CheckMarks, MarkedReadingsBecomeMissingAndTheUndoPutsThemBack) {
  auto marked = runCommand(session, {"check", "Lagoa", "--mark-missing", "range,spike"});
  ASSERT_EQ(marked.exitStatus, 0) << marked.err;
  EXPECT_EQ(session.readFile("Lagoa.agm.~1~"), original);  // the numbered backup
  const std::vector<records::DailyRecord> after = readDays(session.readFile("Lagoa.agm"));
  ASSERT_EQ(after.size(), days.size());
  const std::size_t low = indexOf(days, 3, 3, 1995), between = indexOf(days, 9, 9, 1995),
                    spike = indexOf(days, 20, 5, 1996);
  EXPECT_TRUE(records::isMissing(after[low].maxTemp));
  EXPECT_EQ(after[low].minTemp, days[low].minTemp);
  EXPECT_TRUE(records::isMissing(after[low].meanTemp));  // the derived values follow
  EXPECT_TRUE(records::isMissing(after[between].maxTemp) && records::isMissing(after[between].minTemp));
  EXPECT_TRUE(records::isMissing(after[spike].maxTemp));
  long changedDays = 0;
  for (std::size_t i = 0; i < days.size(); ++i) changedDays += *records::formatStationLine(after[i]) !=
                                                              *records::formatStationLine(days[i]);
  EXPECT_EQ(changedDays, 3);

  // The log: one row a reading, which a spreadsheet opens.
  const std::vector<std::string> log = lines(session.readFile("Lagoa.agm.ausentes.csv"));
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "date,field,value,test,when,action");
  EXPECT_EQ(fields(log[1])[0], "3/3/1995");
  EXPECT_EQ(fields(log[1])[1], "maxTemp");
  EXPECT_EQ(fields(log[1])[2], numbers::plainStoredValue(days[low].maxTemp));
  EXPECT_EQ(fields(log[1])[3], "range");
  EXPECT_EQ(fields(log[1])[4].size(), 20u);  // 2027-01-04T19:19:57Z
  EXPECT_EQ(fields(log[1])[5], "ausente");
  EXPECT_EQ(fields(log[4])[3], "spike");

  auto undone = runCommand(session, {"check", "Lagoa", "--undo"});
  ASSERT_EQ(undone.exitStatus, 0) << undone.err;
  const std::vector<records::DailyRecord> back = readDays(session.readFile("Lagoa.agm"));
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(i);
    const auto a = records::values(back[i]), b = records::values(days[i]);
    for (std::size_t f = 0; f < records::kDailyRecordFields; ++f)
      EXPECT_NEAR(a[f], b[f], 1e-8 * std::max(1.0, std::fabs(b[f])));
  }
  EXPECT_EQ(lines(session.readFile("Lagoa.agm.ausentes.csv")).size(), 9u);
  auto again = runCommand(session, {"check", "Lagoa", "--undo"});
  EXPECT_EQ(again.exitStatus, 1);
  EXPECT_NE(again.err.find("nada a desfazer"), std::string::npos) << again.err;
}

TEST_F(CheckMarks, AllLeavesTheCopiedMonthAndWrongWordsAreRefused) {
  const std::optional<std::vector<check::CheckRule>> all = cli::markableTests("all");
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(std::count(all->begin(), all->end(), check::CheckRule::copiedMonth), 0);
  EXPECT_EQ(std::count(all->begin(), all->end(), check::CheckRule::streak), 1);
  EXPECT_TRUE(cli::markableTests("copiedMonth").has_value());
  EXPECT_FALSE(cli::markableTests("derived").has_value());  // points at no reading
  EXPECT_FALSE(cli::markableTests("spike,").has_value());

  auto wrong = runCommand(session, {"check", "Lagoa", "--mark-missing", "spikes"});
  EXPECT_EQ(wrong.exitStatus, 2);
  auto both = runCommand(session, {"check", "Lagoa", "--mark-missing", "spike", "--undo"});
  EXPECT_EQ(both.exitStatus, 2);
  EXPECT_EQ(session.readFile("Lagoa.agm"), original);
  auto nothing = runCommand(session, {"check", "Lagoa", "--undo"});
  EXPECT_EQ(nothing.exitStatus, 1);
  EXPECT_NE(nothing.err.find("nada a desfazer"), std::string::npos);
}

}  // namespace
