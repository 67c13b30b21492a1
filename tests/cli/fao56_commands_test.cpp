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
#include "station_csv.h"
#include "records/config_file.h"
#include "records/station_file.h"
#include "records/station_scan.h"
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

// The whole of June and 15-24 December of 1995 and 1996, computed as the import stores them;
// rain falls in June only.
std::vector<records::DailyRecord> arcticDays() {
  std::vector<records::DailyRecord> days;
  int i = 0;
  for (int year : {1995, 1996}) {
    for (int month : {6, 12}) {
      for (int d = month == 6 ? 1 : 15, end = month == 6 ? 31 : 25; d < end; ++d, ++i) {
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
    "solanta: FAO-56: 20 dias sem valor (máxima ou mínima ausente, pressão de vapor ou radiação de céu claro nula ou "
    "negativa): os meses deles ficam sem total FAO-56 naquele ano\n";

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
    // A month without a whole year is left blank: December has ten days, none with a value.
    const bool counted = m == kJune;
    EXPECT_EQ(fields(rows[m + 1]).back(), counted ? cli::tableNumber(sums.eto[m] / 2, cli::Separator::comma) : "")
        << m;
  }
  EXPECT_EQ(fields(rows[13]).back(), "");  // no yearly total while a month has none
  EXPECT_EQ(fields(rows[kDecember + 1]).back(), "");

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
  EXPECT_EQ(noConfig.err, clitest::kNoConfigText);
  EXPECT_FALSE(session.hasFile("clima2.svg"));
}

TEST_F(Fao56Commands, BalanceOnFao56RunsAsOnTheStoredMethods) {
  // Polo has whole months in June only: the balance, which walks all twelve, refuses it.
  auto polo = runCommand(session, {"balance", "Polo", "--method", "fao56"});
  EXPECT_EQ(polo.exitStatus, 1);
  EXPECT_EQ(polo.out, "");
  EXPECT_EQ(polo.err, std::string(kTwentyDaysWithoutValue) +
                          "solanta: Polo.agm: sem ano completo (todos os dias com ETo e chuva) em Jan, Fev, Mar, Abr, "
                          "Mai, Jul, Ago, Set, Out, Nov, Dez; não há balanço\n");

  // Two whole years at a site where every day has a value.
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  ASSERT_EQ(runCommand(session, {"import", "Lagoa", "dias.csv"}).exitStatus, 0);
  const records::SiteConfig site = records::loadSiteConfig((session.dir() / "Config.agm").string()).config;
  auto monthlyMeans = [&](double windHeight) {
    std::array<balance::MonthTable, 2> means{};  // ETo, rain
    records::StationFileScan scan((session.dir() / "Lagoa.agm").string());
    for (records::DailyRecord r; scan.next(r);) {
      const auto slot = static_cast<std::size_t>(r.month) - 1;
      means[0][slot] += *eto::fao56EtoOfStoredDay(r, site, windHeight) / 2;  // two years counted
      means[1][slot] += r.precipitation / 2;
    }
    return means;
  };
  auto result = runCommand(session, {"balance", "Lagoa", "--method", "fao56", "--svg", "fao56.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const auto [eto, rain] = monthlyMeans(2);
  EXPECT_EQ(fields(lines(result.out)[kJune + 1])[1], cli::tableNumber(eto[kJune], cli::Separator::comma));
  const std::string expected = cli::balanceTableCsv(
      eto, rain, balance::computeBalance(eto, rain, balance::kSoilWaterCapacity), balance::kSoilWaterCapacity,
      cli::Separator::comma);
  // The sums here run in another order than the balance's: a last digit may differ.
  ASSERT_EQ(lines(result.out).size(), lines(expected).size());
  for (std::size_t row = 0; row < lines(expected).size(); ++row) {
    const std::vector<std::string> got = fields(lines(result.out)[row]), want = fields(lines(expected)[row]);
    for (std::size_t c = 0; c < want.size(); ++c)
      if (got[c] != want[c]) {
        EXPECT_NEAR(std::stod(got[c]), std::stod(want[c]), 0.11) << row << "," << c;
      }
  }

  const std::string svg = session.readFile("fao56.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_NE(svg.find("ETo: FAO-56 Penman-Monteith - CAD 100 mm - período 1/1/1995 a 31/12/1996 (731 dias)"),
            std::string::npos);
  EXPECT_EQ(clitest::tagsStarting(svg, "<rect data-month").size(), 12u);

  // Another wind height gives another balance.
  auto at10 = runCommand(session, {"balance", "Lagoa", "--method", "fao56", "--wind-height", "10"});
  ASSERT_EQ(at10.exitStatus, 0) << at10.err;
  EXPECT_NEAR(std::stod(fields(lines(at10.out)[kJune + 1])[1]), monthlyMeans(10)[0][kJune], 0.051);
  EXPECT_NE(fields(lines(at10.out)[kJune + 1])[1], fields(lines(result.out)[kJune + 1])[1]);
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
  EXPECT_EQ(balance.err, clitest::kNoConfigText);
  // The stored methods need no Config.agm: Polo is refused for its months, not for the file.
  const auto penman = runCommand(session, {"balance", "Polo", "--method", "penman"});
  EXPECT_EQ(penman.exitStatus, 1);
  EXPECT_EQ(penman.err, "solanta: Polo.agm: sem ano completo (todos os dias com ETo e chuva) em Jan, Fev, Mar, Abr, "
                        "Mai, Jul, Ago, Set, Out, Nov, Dez; não há balanço\n");
}

}  // namespace
