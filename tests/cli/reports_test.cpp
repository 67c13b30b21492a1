// "solanta report" and "solanta balance" against the numbers of their screens, and the
// balance chart.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "xml_check.h"

using clitest::fields;
using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

// Two years of days: wet summers, dry winters, so that the balance has deficits and surpluses.
std::string twoYearsCsv() {
  std::string csv = "data,seco,umido,max,min,ins,chuva,eca,vento\n";
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int year = 1995; year <= 1996; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = month == 2 ? (year % 4 == 0 ? 29 : 28) : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
      const bool wet = month <= 3 || month >= 11;
      for (int day = 1; day <= length; ++day) {
        std::ostringstream row;
        row << day << '/' << month << '/' << year << ',' << 22 + next(80) / 10.0 << ',' << 16 + next(30) / 10.0 << ','
            << 29 + next(50) / 10.0 << ',' << 12 + next(40) / 10.0 << ',' << next(110) / 10.0 << ','
            << (wet && next(3) == 0 ? 10 + next(300) / 10.0 : 0.0) << ',' << 3 + next(40) / 10.0 << ','
            << 40 + next(120) << '\n';
        csv += row.str();
      }
    }
  }
  return csv;
}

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
  EXPECT_EQ(rows[0], "mes,Tbs,Tbu,Tmax,Tmin,UR%,INS,Vento,ECA,Chu,TCA,Penman,RadiacaoSolar,Linacre,Hargreaves,dias");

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
  // 1995 whole, 1996 from January to the 10th of March: February has 28 + 29 days.
  std::string csv = twoYearsCsv();
  csv.resize(csv.find("\n11/3/1996,") + 1);
  session.writeFile("curto.csv", csv);
  ASSERT_EQ(runCommand(session, {"import", "Curto", "curto.csv"}).exitStatus, 0);
  const int expectedDays[12] = {62, 57, 41, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto both = runCommand(session, {"report", "Curto", "--from", "1995", "--to", "1996"});
  ASSERT_EQ(both.exitStatus, 0) << both.err;
  std::vector<std::string> rows = lines(both.out);
  ASSERT_EQ(rows.size(), 14u);
  for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ(fields(rows[m + 1]).back(), std::to_string(expectedDays[m])) << m;
  EXPECT_EQ(fields(rows[13]).back(), "435");

  // 1996 alone: April to December have no day, so no value, where the screen shows 0.0.
  auto partial = runCommand(session, {"report", "Curto", "--from", "1996", "--to", "1996", "--sep", ";"});
  ASSERT_EQ(partial.exitStatus, 0) << partial.err;
  rows = lines(partial.out);
  ASSERT_EQ(rows.size(), 14u);
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(rows[m + 1]);
    const std::vector<std::string> f = fields(rows[m + 1], ';');
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f.back(), m == 0 ? "31" : m == 1 ? "29" : m == 2 ? "10" : "0");
    for (std::size_t c = 1; c <= 14; ++c) EXPECT_EQ(f[c].empty(), m >= 3) << c;
  }
  // The yearly row as the screen has it: temperatures over twelve months, the empty ones as 0.
  const std::vector<std::string> year = fields(rows[13], ';');
  EXPECT_EQ(year.back(), "70");
  double tmaxSum = 0;
  for (std::size_t m = 0; m < 3; ++m) {
    std::string value = fields(rows[m + 1], ';')[3];
    value[value.find(',')] = '.';
    tmaxSum += std::stod(value);
  }
  std::string yearTmax = year[3];
  yearTmax[yearTmax.find(',')] = '.';
  EXPECT_NEAR(std::stod(yearTmax), tmaxSum / 12, 0.051);
}

TEST_F(Reports, AReportThatCountsNoDayFails) {
  for (const std::vector<std::string>& years : std::vector<std::vector<std::string>>{{"2030", "2031"}, {"1996", "1995"}}) {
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
    EXPECT_EQ(rows[0], "mes,ETo,Ppt,P-ETo,N_Ac.,Arm,Alt,Er,Def,Exc");

    auto run = session.run(c.keys);
    std::string report;
    for (const std::string& screen : run.screens)
      if (screen.find("BALANÇO HÍDRICO - DATA INICIAL") != std::string::npos) report = screen;
    ASSERT_NE(report, "");
    // The screen labels its months with the same words, "Tot" included.
    expectRowsMatch(rows, report, 1, 9);
  }
}

TEST_F(Reports, BalanceChartIsWellFormedWithOneBarPerMonth) {
  // A location whose name needs escaping in XML.
  std::filesystem::copy_file(session.dir() / "Lagoa.agm", session.dir() / "Rio <Claro> & Cia.agm");
  auto result = runCommand(session, {"balance", "Rio <Claro> & Cia", "--method", "pan", "--svg", "balanco.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("balanco.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_NE(svg.find("Balanço hídrico - Rio &lt;Claro&gt; &amp; Cia.agm"), std::string::npos);
  EXPECT_NE(svg.find("ETo: Tanque Classe A - período 1/1/1995 a 31/12/1996"), std::string::npos);
  EXPECT_NE(svg.find(">mm</text>"), std::string::npos);
  for (const char* month : {">Jan<", ">Jun<", ">Dez<"}) EXPECT_NE(svg.find(month), std::string::npos);
  EXPECT_EQ(clitest::tagsStarting(svg, "<polyline").size(), 3u);  // rain, ETo, actual ET

  const std::vector<std::string> rows = lines(result.out);
  const std::vector<std::string> group = clitest::tagsStarting(svg, "<g class=\"bars\"");
  ASSERT_EQ(group.size(), 1u);
  const double pxPerMm = std::stod(clitest::attribute(group[0], "data-px-per-mm"));
  const std::vector<std::string> bars = clitest::tagsStarting(svg, "<rect data-month");
  ASSERT_EQ(bars.size(), 12u);
  int surpluses = 0, deficits = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(bars[m]);
    const std::vector<std::string> csv = fields(rows[m + 1]);
    const std::string kind = clitest::attribute(bars[m], "data-kind");
    EXPECT_EQ(clitest::attribute(bars[m], "data-month"), std::to_string(m + 1));
    const std::string& value = kind == "surplus" ? csv[9] : csv[8];  // Exc or Def
    EXPECT_EQ(clitest::attribute(bars[m], "data-value"), value);
    EXPECT_NEAR(std::stod(clitest::attribute(bars[m], "height")), std::stod(value) * pxPerMm, 0.05 * pxPerMm + 0.01);
    // Surplus rises from the zero line, deficit hangs below it.
    const double top = std::stod(clitest::attribute(bars[m], "y"));
    const double zero = std::stod(clitest::attribute(clitest::tagsStarting(svg, "<line class=\"zero\"")[0], "y1"));
    if (kind == "surplus") {
      ++surpluses;
      EXPECT_NEAR(top + std::stod(clitest::attribute(bars[m], "height")), zero, 0.02);
    } else {
      ++deficits;
      EXPECT_NEAR(top, zero, 0.01);
    }
  }
  EXPECT_GT(surpluses, 0);
  EXPECT_GT(deficits, 0);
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
  EXPECT_EQ(noYears.err, "solanta: Lagoa.agm: nenhum ano foi contado no período (comece-o na primeira data do arquivo ou em "
            "1/1); não há médias\n");
  auto missing = runCommand(session, {"report", "Nada", "--from", "1995", "--to", "1996"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: Nada.agm: arquivo de estação inexistente\n");
}

}  // namespace
