// FAO-56 on the command line: the export column, the report column, the balance on it (CSV
// and chart), --wind-height, and the commands without a Config.agm.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "balance/water_balance.h"
#include "eto/day_intake.h"
#include "numbers/plain_number.h"
#include "cli/table_csv.h"
#include "cli_run.h"
#include "records/config_file.h"
#include "records/station_file.h"
#include "eto/fao56_eto.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"
#include "xml_check.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// A station at 70 degrees north: days of June under the midnight sun, days of December in
// the polar night, where FAO-56 has no value (Rso = 0).
records::SiteConfig arcticSite() {
  records::SiteConfig site = testsupport::fixtureSite();
  site.latitude = 70;
  site.altitude = 40;
  return site;
}

constexpr int kJune = 5, kDecember = 11;  // month slots

// 1-10 June and 15-24 December of 1995 and 1996, computed as the import stores them; rain
// falls in June only.
std::vector<records::DailyRecord> arcticDays() {
  std::vector<records::DailyRecord> days;
  int i = 0;
  for (int year : {1995, 1996}) {
    for (int month : {6, 12}) {
      for (int d = month == 6 ? 1 : 15, end = d + 10; d < end; ++d, ++i) {
        records::DailyRecord r{};
        r.day = d;
        r.month = month;
        r.year = year;
        const bool summer = month == 6;
        r.dryBulbTemp = (summer ? 12 : 2) + i % 5;
        r.wetBulbTemp = r.dryBulbTemp - 1.5 - (i % 3) * 0.5;
        r.maxTemp = r.dryBulbTemp + 4;
        r.minTemp = r.dryBulbTemp - 3;
        r.sunshineHours = summer ? 6 + i % 9 : 0;
        r.precipitation = summer && i % 4 == 0 ? 7.5 : 0;
        r.panEvaporation = summer ? 3 + (i % 4) * 0.5 : 0.5;
        r.wind = 100 + 10 * (i % 7);
        days.push_back(std::get<eto::TakenDay>(eto::DayIntake(arcticSite()).recompute(r)).record);
      }
    }
  }
  return days;
}

class Fao56Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", *records::formatConfigLine(arcticSite()));
    std::string station;
    for (const records::DailyRecord& r : days) station += *records::formatStationLine(r);
    session.writeFile("Polo.agm", station);
  }
  // Sums over the days of each month of the FAO-56 ETo and the rain, over the two years.
  struct MonthSums {
    std::array<double, 12> eto{};
    std::array<double, 12> rain{};
  };
  MonthSums monthSums(double windHeight = 2) const {
    MonthSums sums;
    for (const records::DailyRecord& r : days) {
      const auto slot = static_cast<std::size_t>(r.month) - 1;
      sums.eto[slot] += eto::fao56EtoOfStoredDay(r, arcticSite(), windHeight).value_or(0);
      sums.rain[slot] += r.precipitation;
    }
    return sums;
  }
  ScriptedSession session;
  std::vector<records::DailyRecord> days = arcticDays();
};

const char* const kTwentyDaysWithoutValue =
    "solanta: FAO-56: 20 dias sem valor (pressão de vapor ou radiação de céu claro nula ou negativa) ficam fora "
    "das somas\n";

TEST_F(Fao56Commands, ExportEndsWithTheFao56OfEachDayAndEmptyCellsInThePolarNight) {
  for (double height : {2.0, 10.0}) {
    SCOPED_TRACE(height);
    std::vector<std::string> args{"export", "Polo"};
    if (height != 2) args.insert(args.end(), {"--wind-height", "10"});
    auto result = runCommand(session, args);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> rows = lines(result.out);
    ASSERT_EQ(rows.size(), days.size() + 1);
    EXPECT_EQ(fields(rows[0]).back(), "etoFao56");
    for (std::size_t i = 0; i < days.size(); ++i) {
      SCOPED_TRACE(rows[i + 1]);
      const std::vector<std::string> values = fields(rows[i + 1]);
      ASSERT_EQ(values.size(), 20u);
      const std::optional<double> expected = eto::fao56EtoOfStoredDay(days[i], arcticSite(), height);
      EXPECT_EQ(expected.has_value(), days[i].month == 6);
      EXPECT_EQ(values[19], expected ? numbers::plainStoredValue(*expected) : "");
    }
  }
  // The wind brought down from 10 m is weaker: a lower estimate on every June day.
  const auto at2 = lines(runCommand(session, {"export", "Polo"}).out);
  const auto at10 = lines(runCommand(session, {"export", "Polo", "--wind-height=10"}).out);
  EXPECT_GT(std::stod(fields(at2[1])[19]), std::stod(fields(at10[1])[19]));
}

TEST_F(Fao56Commands, ReportColumnIsTheMonthlySumPerYearAndCountsTheDaysWithoutValue) {
  auto result = runCommand(session, {"report", "Polo", "--from", "1995", "--to", "1996"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, kTwentyDaysWithoutValue);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(fields(rows[0]).back(), "FAO56");
  const MonthSums sums = monthSums();
  for (std::size_t m = 0; m < 12; ++m) {
    // A month without a counted day is left blank; December's days count, with no value.
    const bool counted = m == kJune || m == kDecember;
    EXPECT_EQ(fields(rows[m + 1]).back(), counted ? cli::tableNumber(sums.eto[m] / 2, cli::Separator::comma) : "")
        << m;
  }
  EXPECT_EQ(fields(rows[13]).back(), cli::tableNumber(sums.eto[kJune] / 2, cli::Separator::comma));
  EXPECT_EQ(fields(rows[kDecember + 1]).back(), "0.0");

  // One year of the two, with the decimal comma and the wind at 10 m.
  auto oneYear = runCommand(session, {"report", "Polo", "--from", "1996", "--to", "1996", "--sep", ";",
                                      "--wind-height", "10"});
  ASSERT_EQ(oneYear.exitStatus, 0) << oneYear.err;
  double june1996 = 0;
  for (const records::DailyRecord& r : days)
    if (r.year == 1996 && r.month == 6) june1996 += *eto::fao56EtoOfStoredDay(r, arcticSite(), 10);
  EXPECT_EQ(fields(lines(oneYear.out)[kJune + 1], ';').back(), cli::tableNumber(june1996, cli::Separator::semicolon));
}

TEST_F(Fao56Commands, ClimateChartOnFao56) {
  auto result = runCommand(session, {"report", "Polo", "--from", "1995", "--to", "1996", "--method", "fao56",
                                     "--svg", "clima.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("clima.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_NE(svg.find("anos de 1995 a 1996 - ETo FAO-56 Penman-Monteith"), std::string::npos);
  // Without Config.agm there is nothing to draw the line with.
  std::filesystem::remove(session.dir() / "Config.agm");
  auto noConfig = runCommand(session, {"report", "Polo", "--from", "1995", "--to", "1996", "--method", "fao56",
                                       "--svg", "clima2.svg"});
  EXPECT_EQ(noConfig.exitStatus, 1);
  EXPECT_EQ(noConfig.err, "solanta: Config.agm: arquivo ou diretório inexistente\n");
  EXPECT_FALSE(session.hasFile("clima2.svg"));
}

TEST_F(Fao56Commands, BalanceOnFao56RunsAsOnTheStoredMethods) {
  auto result = runCommand(session, {"balance", "Polo", "--method", "fao56", "--svg", "fao56.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, kTwentyDaysWithoutValue);
  const MonthSums sums = monthSums();
  balance::MonthTable eto{}, rain{};
  for (std::size_t m = 0; m < 12; ++m) {
    eto[m] = sums.eto[m] / 2;  // two years counted
    rain[m] = sums.rain[m] / 2;
  }
  EXPECT_EQ(fields(lines(result.out)[kJune + 1])[1], cli::tableNumber(eto[kJune], cli::Separator::comma));
  EXPECT_EQ(result.out, cli::balanceTableCsv(eto, rain, balance::computeBalance(eto, rain, balance::kSoilWaterCapacity),
                                             balance::kSoilWaterCapacity, cli::Separator::comma));

  const std::string svg = session.readFile("fao56.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_NE(svg.find("ETo: FAO-56 Penman-Monteith - CAD 100 mm - período 1/6/1995 a 24/12/1996"), std::string::npos);
  EXPECT_EQ(clitest::tagsStarting(svg, "<rect data-month").size(), 12u);

  // Another wind height gives another balance.
  auto at10 = runCommand(session, {"balance", "Polo", "--method", "fao56", "--wind-height", "10"});
  ASSERT_EQ(at10.exitStatus, 0) << at10.err;
  EXPECT_EQ(fields(lines(at10.out)[kJune + 1])[1],
            cli::tableNumber(monthSums(10).eto[kJune] / 2, cli::Separator::comma));
}

TEST_F(Fao56Commands, WithoutConfigTheColumnsStayEmptyAndTheBalanceOnFao56Stops) {
  std::filesystem::remove(session.dir() / "Config.agm");
  const std::string note = "solanta: Config.agm: arquivo ou diretório inexistente; sem FAO-56: a coluna fica vazia\n";
  auto exported = runCommand(session, {"export", "Polo"});
  EXPECT_EQ(exported.exitStatus, 0);
  EXPECT_EQ(exported.err, note);
  for (std::size_t i = 1; i < lines(exported.out).size(); ++i) EXPECT_EQ(fields(lines(exported.out)[i]).back(), "");

  auto report = runCommand(session, {"report", "Polo", "--from", "1995", "--to", "1996"});
  EXPECT_EQ(report.exitStatus, 0);
  EXPECT_EQ(report.err, note);
  EXPECT_EQ(fields(lines(report.out)[kJune + 1]).back(), "");

  auto balance = runCommand(session, {"balance", "Polo", "--method", "fao56"});
  EXPECT_EQ(balance.exitStatus, 1);
  EXPECT_EQ(balance.out, "");
  EXPECT_EQ(balance.err, "solanta: Config.agm: arquivo ou diretório inexistente\n");
  // The stored methods need no Config.agm.
  EXPECT_EQ(runCommand(session, {"balance", "Polo", "--method", "penman"}).exitStatus, 0);
}

}  // namespace
