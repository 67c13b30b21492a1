// "solanta report" and "solanta balance" against the numbers of their screens.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "balance/balance_run.h"
#include "cli/table_csv.h"
#include "cli_run.h"
#include "station_csv.h"
#include "support/scripted_session.h"
#include "xml_check.h"

using clitest::fields;
using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using clitest::twoYearsCsv;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

// The whitespace-separated words of a screen row.
std::vector<std::string> words(const std::string& row) {
  std::vector<std::string> result;
  std::istringstream in(row);
  for (std::string w; in >> w;) result.push_back(w);
  return result;
}

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", kConfig);
    session.writeFile("dias.csv", twoYearsCsv());
    ASSERT_EQ(runCommand(session, {"import", "Lagoa", "dias.csv"}).exitStatus, 0);
  }
  ScriptedSession session;
};

// Each CSV row (label and numbers) against the words of a screen row.
void expectRowsMatch(const std::vector<std::string>& csvRows, const std::string& screen,
                     std::size_t firstCsvColumn, std::size_t columns) {
  for (int m = 0; m < 13; ++m) {
    const int screenRowNumber = m < 12 ? 8 + m : 21;
    std::vector<std::string> shown = words(screenRow(screen, screenRowNumber));
    std::vector<std::string> csv = fields(csvRows[static_cast<std::size_t>(m) + 1]);
    std::vector<std::string> expected{csv[0]};
    for (std::size_t c = firstCsvColumn; c < firstCsvColumn + columns; ++c)
      if (!csv[c].empty()) expected.push_back(csv[c]);
    EXPECT_EQ(shown, expected) << "screen row " << screenRowNumber;
  }
}

TEST_F(Reports, ClimateReportEqualsItsTwoScreens) {
  auto result = runCommand(session, {"report", "Lagoa", "--from", "1995", "--to", "1996"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0],
            "mes,Tbs,Tbu,Tmax,Tmin,UR%,INS,Vento,ECA,Chu,TCA,Penman,RadiacaoSolar,Linacre,Hargreaves,dias,sem_obs,anos,"
            "em_curso,FAO56");
  // Two whole years: every month's totals rest on both, and the numbers are the screens'.
  for (std::size_t m = 1; m <= 12; ++m) EXPECT_EQ(fields(rows[m])[17], "2") << m;
  EXPECT_EQ(fields(rows[13])[17], "");

  // "Relatório Geral" from the Clima menu, on the same file.
  auto run = session.run("1" "2" "Lagoa\r" "S\r" "1995\r" "1996\r" "S\r" " " "\r");
  std::string meteorological, evapotranspiration;
  for (const std::string& screen : run.screens) {
    if (screen.find("MÉDIAS OU TOTAIS") != std::string::npos) meteorological = screen;
    if (screen.find("EVAPOTRANSPIRAÇOES") != std::string::npos) evapotranspiration = screen;
  }
  ASSERT_NE(meteorological, "");
  ASSERT_NE(evapotranspiration, "");
  expectRowsMatch(rows, meteorological, 1, 9);
  expectRowsMatch(rows, evapotranspiration, 10, 5);
}

TEST_F(Reports, ClimateReportCountsTheDaysOfEachMonthAndLeavesEmptyMonthsEmpty) {
  // 1995 whole, 1996 from January to the 10th of March: February has 28 + 29 days; March
  // of 1996 is the month in progress, so March's totals rest on 1995 alone and its means
  // take the ten days of 1996 too.
  std::string csv = twoYearsCsv();
  csv.resize(csv.find("\n11/3/1996,") + 1);
  session.writeFile("curto.csv", csv);
  ASSERT_EQ(runCommand(session, {"import", "Curto", "curto.csv"}).exitStatus, 0);
  const int expectedDays[12] = {62, 57, 41, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto both = runCommand(session, {"report", "Curto", "--from", "1995", "--to", "1996"});
  ASSERT_EQ(both.exitStatus, 0) << both.err;
  std::vector<std::string> rows = lines(both.out);
  ASSERT_EQ(rows.size(), 14u);
  // sem_obs, anos, em_curso and FAO56 follow dias.
  constexpr std::size_t kDays = 15, kNotObserved = 16, kYears = 17, kInProgress = 18, kFao56 = 19;
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_EQ(fields(rows[m + 1])[kDays], std::to_string(expectedDays[m])) << m;
    EXPECT_EQ(fields(rows[m + 1])[kYears], m < 2 ? "2" : "1") << m;
    EXPECT_EQ(fields(rows[m + 1])[kNotObserved], "0") << m;
    EXPECT_EQ(fields(rows[m + 1])[kInProgress], m == 2 ? "10" : "") << m;
  }
  EXPECT_EQ(fields(rows[13])[kDays], "435");
  // March's rain is the rain of March 1995, not half the rain of both Marches.
  auto only1995 = runCommand(session, {"report", "Curto", "--from", "1995", "--to", "1995"});
  EXPECT_EQ(fields(rows[3])[9], fields(lines(only1995.out)[3])[9]);

  // 1996 alone: April to December have no day, so no value, where the screen shows 0.0; March
  // is in progress: the means and totals of its ten days, marked.
  auto partial = runCommand(session, {"report", "Curto", "--from", "1996", "--to", "1996", "--sep", ";"});
  ASSERT_EQ(partial.exitStatus, 0) << partial.err;
  rows = lines(partial.out);
  ASSERT_EQ(rows.size(), 14u);
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(rows[m + 1]);
    const std::vector<std::string> f = fields(rows[m + 1], ';');
    ASSERT_EQ(f.size(), 20u);
    EXPECT_EQ(f[kDays], m == 0 ? "31" : m == 1 ? "29" : m == 2 ? "10" : "0");
    EXPECT_EQ(f[kYears], m <= 2 ? "1" : "0");
    EXPECT_EQ(f[kInProgress], m == 2 ? "10" : "");
    for (std::size_t c = 1; c <= 14; ++c) EXPECT_EQ(f[c].empty(), m > 2) << c;
    EXPECT_EQ(f[kFao56].empty(), m > 2);
  }
  // The yearly row: a mean of the months that have one, no total while a month has none.
  const std::vector<std::string> year = fields(rows[13], ';');
  EXPECT_EQ(year[kDays], "70");
  double tmaxSum = 0;
  for (std::size_t m = 0; m < 3; ++m) {
    std::string value = fields(rows[m + 1], ';')[3];
    value[value.find(',')] = '.';
    tmaxSum += std::stod(value);
  }
  std::string yearTmax = year[3];
  yearTmax[yearTmax.find(',')] = '.';
  EXPECT_NEAR(std::stod(yearTmax), tmaxSum / 3, 0.051);
  for (std::size_t c = 9; c <= 14; ++c) EXPECT_EQ(year[c], "") << c;
  EXPECT_EQ(year[kYears], "");
}

// A January that --fill-gaps completed from its first and last day: dias counts the two days
// observed, sem_obs the 29 stored without a reading.
TEST_F(Reports, DaysObservedAndNotObservedAreCountedApart) {
  session.writeFile("janeiro.csv", "data,a,b,c,d,e,f,g,h\n1/1/2024,25,20,30,18,8,0,5,10\n31/1/2024,25,20,30,18,8,0,5,10\n");
  ASSERT_EQ(runCommand(session, {"import", "Janeiro", "janeiro.csv", "--fill-gaps"}).exitStatus, 0);
  auto result = runCommand(session, {"report", "Janeiro", "--from", "2024", "--to", "2024"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  EXPECT_EQ(fields(rows[1])[15], "2");
  EXPECT_EQ(fields(rows[1])[16], "29");
  EXPECT_EQ(fields(rows[13])[15], "2");
  EXPECT_EQ(fields(rows[13])[16], "29");
}

TEST_F(Reports, AReportThatCountsNoDayFails) {
  // (Years in reverse order are a usage mistake of their own, in the usage table.)
  for (const std::vector<std::string>& years : std::vector<std::vector<std::string>>{{"2030", "2031"}}) {
    auto result = runCommand(session, {"report", "Lagoa", "--from", years[0], "--to", years[1]});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "solanta: Lagoa.agm: nenhum dia do arquivo cai nos anos de " + years[0] + " a " + years[1] +
                              "; não há médias\n");
  }
}

TEST_F(Reports, BalanceEqualsItsScreenInBothModes) {
  struct Case {
    std::vector<std::string> args;
    std::string keys;  // main menu on to the report
  };
  const Case cases[] = {
      {{"balance", "Lagoa", "--method", "penman"}, "4" "1" "1" "1" "Lagoa\r" "S\r"},
      {{"balance", "Lagoa", "--method", "hargreaves", "--from", "1/1/1995", "--to", "31/12/1995"},
       "4" "2" "4" "1" "Lagoa\r" "S\r" "1\r1\r1995\r" "31\r12\r1995\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto result = runCommand(session, c.args);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> rows = lines(result.out);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], "mes,ETo,Ppt,P-ETo,N_Ac.,Arm,Alt,Er,Def,Exc,CAD");
    for (std::size_t m = 1; m <= 12; ++m) EXPECT_EQ(fields(rows[m]).back(), "100");

    auto run = session.run(c.keys);
    std::string report;
    for (const std::string& screen : run.screens)
      if (screen.find("BALANÇO HÍDRICO - DATA INICIAL") != std::string::npos) report = screen;
    ASSERT_NE(report, "");
    // The screen labels its months with the same words, "Tot" included.
    expectRowsMatch(rows, report, 1, 9);
  }
}

TEST_F(Reports, BalanceWithAnotherCapacityIsTheBalanceOfThatCapacity) {
  // The same file and method, in this process, with CAD 100 and 37.5.
  const std::string path = (session.dir() / "Lagoa.agm").string();
  const balance::BalanceRun standard =
      balance::runBalanceOverFile(path, balance::BalanceMode::whole, eto::EtoMethod::linacre, {});
  const balance::BalanceRun shallow = balance::runBalanceOverFile(
      path, balance::BalanceMode::whole, eto::EtoMethod::linacre, {}, balance::kMonthlyStep, 37.5);
  ASSERT_EQ(shallow.status, balance::BalanceRunStatus::ok);

  for (const char* sep : {",", ";"}) {
    SCOPED_TRACE(sep);
    const cli::Separator separator = *sep == ',' ? cli::Separator::comma : cli::Separator::semicolon;
    auto result = runCommand(session, {"balance", "Lagoa", "--method", "linacre", "--cad", "37.5", "--sep", sep});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, cli::balanceTableCsv(shallow.means.monthlyEto, shallow.means.monthlyPpt, shallow.table, 37.5,
                                               separator));
    EXPECT_EQ(fields(lines(result.out)[1], *sep).back(), *sep == ',' ? "37.5" : "37,5");
  }
  // The capacity shows: less storage, more deficit than with the 100 of the screens.
  double deficitDifference = 0;
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    EXPECT_LE(shallow.table.months[m].storage, 37.5);
    deficitDifference += shallow.table.months[m].deficit - standard.table.months[m].deficit;
  }
  EXPECT_GT(deficitDifference, 1.0);
  EXPECT_EQ(runCommand(session, {"balance", "Lagoa", "--method", "linacre", "--cad", "100"}).out,
            runCommand(session, {"balance", "Lagoa", "--method", "linacre"}).out);
}

TEST(XmlCheck, FindsTheFaultsItLooksFor) {
  EXPECT_EQ(clitest::xmlProblem("<?xml version=\"1.0\"?>\n<a><b x=\"1\"/><c>t &amp; u</c></a>\n"), "");
  for (const char* bad : {"<a><b></a></b>", "<a>", "<a>x & y</a>", "<a x=\"<\"/>", "<a/><b/>", "text"})
    EXPECT_NE(clitest::xmlProblem(bad), "") << bad;
}

TEST_F(Reports, NoYearInThePeriodAndAMissingFile) {
  auto noYears = runCommand(session, {"balance", "Lagoa", "--method", "penman", "--from", "1/1/2001", "--to", "31/12/2002"});
  EXPECT_EQ(noYears.exitStatus, 1);
  EXPECT_EQ(noYears.out, "");
  EXPECT_EQ(noYears.err, "solanta: Lagoa.agm: nenhum dia do arquivo cai no período; não há médias\n");
  auto missing = runCommand(session, {"report", "Nada", "--from", "1995", "--to", "1996"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: Nada.agm: arquivo de estação inexistente\n");
}

}  // namespace
