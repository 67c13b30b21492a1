// The command line over a station file with holes (NA in the file): the report by the month
// rule with its "anos", the balance's notes and refusal, export's fao56Estimado, and the
// FAO-56 estimates counted on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "records/station_file.h"
#include "support/holes_fixture.h"
#include "support/scripted_session.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using records::DailyRecord;

namespace {

// 1995 and 1996 with four kinds of hole: four sunshines in a row (March 1996), one rain
// (30 April 1996), every dry bulb of May, and a day not observed at all (15 August 1995).
std::vector<DailyRecord> recordWithHoles() {
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1996, 3, 10, 13);
  testsupport::markMissing(days, &DailyRecord::precipitation, 1996, 4, 30, 30);
  for (int year : {1995, 1996}) testsupport::markMissing(days, &DailyRecord::dryBulbTemp, year, 5, 1, 31);
  for (double DailyRecord::*field :
       {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp, &DailyRecord::maxTemp, &DailyRecord::minTemp,
        &DailyRecord::sunshineHours, &DailyRecord::precipitation, &DailyRecord::panEvaporation, &DailyRecord::wind,
        &DailyRecord::meanTemp, &DailyRecord::relativeHumidity, &DailyRecord::panCoefficient, &DailyRecord::etoPan,
        &DailyRecord::etoPenman, &DailyRecord::etoRadiation, &DailyRecord::etoLinacre, &DailyRecord::etoHargreaves})
    testsupport::markMissing(days, field, 1995, 8, 15, 15);
  return days;
}

class HolesCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", clitest::kConfig);
    session.writeFile("Buraco.agm", testsupport::stationTextOf(recordWithHoles()));
  }
  testsupport::ScriptedSession session;
};

constexpr std::size_t kTbs = 1, kIns = 6, kChu = 9, kPenman = 11, kDays = 15, kNotObserved = 16, kYears = 17,
                      kFao56 = 19;

TEST_F(HolesCommands, TheReportFollowsTheMonthRuleAndCountsTheYearsOfItsTotals) {
  auto result = runCommand(session, {"report", "Buraco", "--from", "1995", "--to", "1996"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 14u);
  const auto month = [&](int m) { return fields(rows[static_cast<std::size_t>(m)]); };
  EXPECT_EQ(month(3)[kIns], "8.0");   // March 1996 fails the mean rule; 1995 gives 8
  EXPECT_EQ(month(4)[kChu], "60.0");  // April of 1995 alone: 30 days of 2 mm
  EXPECT_EQ(month(4)[kYears], "1");
  EXPECT_EQ(month(4)[kPenman], "60.0");  // its ETo is whole in both years: (60 + 60) / 2
  EXPECT_EQ(month(5)[kTbs], "");         // no dry bulb in May
  EXPECT_EQ(month(8)[kChu], "124.0");    // August of 1996 alone, not (60 + 124) / 2
  EXPECT_EQ(month(8)[kYears], "1");
  EXPECT_EQ(month(8)[kDays], "61");  // the days observed; the day not observed on its own
  EXPECT_EQ(month(8)[kNotObserved], "1");
  EXPECT_EQ(month(1)[kYears], "2");
  EXPECT_NE(month(3)[kFao56], "");  // FAO-56 estimated Rs on the four days
  // The estimates and the totals on other years than the rain, on standard error.
  EXPECT_NE(result.err.find("solanta: FAO-56: 1 dia sem valor (máxima ou mínima ausente"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("solanta: FAO-56: 66 dias com entrada estimada (Rs da amplitude térmica 4, ea da mínima "
                            "62, vento de 2 m/s 0)\n"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("solanta: Penman: contado em outros anos que a chuva (anos): Abr 2\n"), std::string::npos)
      << result.err;
}

TEST_F(HolesCommands, TheBalanceNamesTheMonthsOnFewerYearsOrRefusesAMonthWithoutAny) {
  auto result = runCommand(session, {"balance", "Buraco", "--method", "penman"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "solanta: balanço: meses com menos anos completos que os 2 do período: Abr 1, Ago 1\n");
  EXPECT_EQ(fields(lines(result.out)[4])[2], "60.0");  // April's rain of 1995 alone

  std::vector<DailyRecord> days = recordWithHoles();
  for (int year : {1995, 1996}) testsupport::markMissing(days, &DailyRecord::precipitation, year, 2, 14, 14);
  session.writeFile("Seca.agm", testsupport::stationTextOf(days));
  auto refused = runCommand(session, {"balance", "Seca", "--method", "penman"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "solanta: Seca.agm: sem ano completo (todos os dias com ETo e chuva) em Fev; não há balanço\n");
}

TEST_F(HolesCommands, ExportNamesTheEstimatedInputsOfEachDay) {
  auto result = runCommand(session, {"export", "Buraco"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 732u);
  EXPECT_EQ(fields(rows[0]).size(), 21u);
  EXPECT_EQ(fields(rows[0]).back(), "fao56Estimado");
  const auto day = [&](int dayOfFile) { return fields(rows[static_cast<std::size_t>(dayOfFile)]); };
  EXPECT_EQ(day(1).back(), "");                     // 1 January 1995: nothing estimated
  EXPECT_EQ(day(365 + 31 + 29 + 10).back(), "Rs");  // 10 March 1996
  EXPECT_EQ(day(120 + 1).back(), "ea");             // 1 May 1995
  EXPECT_EQ(day(212 + 15)[19], "");                 // 15 August 1995: no FAO-56 value, no estimate
  EXPECT_EQ(day(212 + 15).back(), "");
  EXPECT_NE(day(1)[19], "");
}

TEST_F(HolesCommands, ChartsMarkTheMonthsOnFewerYears) {
  auto balance = runCommand(session, {"balance", "Buraco", "--method", "penman", "--svg", "b.svg"});
  ASSERT_EQ(balance.exitStatus, 0) << balance.err;
  const std::string svg = session.readFile("b.svg");
  EXPECT_NE(svg.find("data-month=\"4\" data-years=\"1\""), std::string::npos);
  EXPECT_NE(svg.find("data-month=\"8\" data-years=\"1\""), std::string::npos);
  EXPECT_EQ(svg.find("data-month=\"1\" data-years"), std::string::npos);
  EXPECT_NE(svg.find(">Anos sob um mês: os valores dele vêm de menos anos que os 2 do período.</text>"),
            std::string::npos);
}

}  // namespace

namespace {

// --krs reaches every FAO-56 column: a coastal kRs gives more radiation on the days without
// sunshine, and no other day changes.
TEST_F(HolesCommands, TheCoastalCoefficientChangesOnlyTheDaysWithoutSunshine) {
  auto interior = runCommand(session, {"export", "Buraco"});
  auto coastal = runCommand(session, {"export", "Buraco", "--krs", "0.19"});
  ASSERT_EQ(coastal.exitStatus, 0) << coastal.err;
  const std::vector<std::string> a = lines(interior.out), b = lines(coastal.out);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i) {
    const bool estimatedRs = fields(a[i]).back() == "Rs";
    EXPECT_EQ(a[i] == b[i], !estimatedRs) << a[i];
  }
  EXPECT_EQ(runCommand(session, {"report", "Buraco", "--from", "1995", "--to", "1996", "--krs", "0.19"}).exitStatus, 0);
}

}  // namespace
