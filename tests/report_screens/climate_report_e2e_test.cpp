// "Relatório Geral" run as the user would: from the Clima menu to the two report screens
// and back, its cancellations, a damaged file, printing and two reports in one session.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "report/climate_fixture.h"
#include "support/scripted_session.h"

namespace {

using testsupport::matchesGolden;
using testsupport::ScriptedSession;
using testsupport::screenRow;

// From the Clima menu: "Relatório Geral", the location confirmed, both years and the go-ahead.
std::string report(std::string_view location, std::string_view start, std::string_view end) {
  return "2" + std::string(location) + "\rS\r" + std::string(start) + "\r" + std::string(end) + "\rS\r";
}
// Back out of the Clima menu and end the program.
constexpr std::string_view kLeave = "45";

using testsupport::screenWith;

class ClimateReportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Fazenda.agm", reportfixture::fileText(reportfixture::smallRecord()));
  }
  ScriptedSession session;
};

TEST_F(ClimateReportSession, BothScreensThenBackToTheClimaMenu) {
  // Any key leaves the first screen; the second takes a typed line ended by Enter.
  auto run = session.run("1" + report("Fazenda", "1995", "1996") + "x" + "ok\r" + std::string(kLeave));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(matchesGolden(screenWith(run, "OU TOTAIS"), "report_screens", "climate_meteorological"));
  EXPECT_TRUE(matchesGolden(screenWith(run, "EVAPOTRANSPIRA"), "report_screens", "climate_evapotranspiration"));
  // The echo of the typed line stays behind the prompt.
  EXPECT_EQ(screenRow(screenWith(run, "EVAPOTRANSPIRA", true), 23).substr(75), "ok");
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_TRUE(matchesGolden(run.screens[run.screens.size() - 3], "app", "clima_menu"));
}

TEST_F(ClimateReportSession, EscAndLettersDoNotLeaveTheSecondScreen) {
  auto run = session.run("1" + report("Fazenda", "1995", "1996") + "\x1b" + "\x1b" "q");
  EXPECT_EQ(run.exitStatus, 3);  // still waiting for Enter when the keys ran out
  EXPECT_NE(screenRow(run.lastScreen(), 3).find("EVAPOTRANSPIRA"), std::string::npos);
}

TEST_F(ClimateReportSession, CancellingAtEachQuestionReturnsToTheClimaMenu) {
  const std::string cancels[] = {
      "12\r",                             // empty location
      "12Fazenda\rN\r",                   // N at the confirmation
      "12Fazenda\rS\r\r",                 // empty start year
      "12Fazenda\rS\r1995\r\r",           // empty end year
      "12Fazenda\rS\r1995\r1996\rN\r",    // N at the last question
      "12Fazenda\rS\r1995\r1996\rn\r",
  };
  for (const std::string& keys : cancels) {
    ScriptedSession fresh;
    fresh.writeFile("Fazenda.agm", reportfixture::fileText(reportfixture::smallRecord()));
    auto run = fresh.run(keys + std::string(kLeave));
    EXPECT_EQ(run.exitStatus, 0) << keys;
    EXPECT_EQ(screenWith(run, "DADOS METEOROLOGICOS"), "") << keys;
    ASSERT_GE(run.screens.size(), 3u) << keys;
    EXPECT_TRUE(matchesGolden(run.screens[run.screens.size() - 3], "app", "clima_menu")) << keys;
  }
}

TEST_F(ClimateReportSession, TheLastQuestionFollowsBothYears) {
  auto run = session.run("12Fazenda\rS\r1995\r1996\r");  // waits at the go-ahead
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "report_screens", "climate_period"));
}

TEST_F(ClimateReportSession, ADamagedFileNamesItsLineAndGivesNoReport) {
  std::string text = reportfixture::fileText(reportfixture::smallRecord());
  text.replace(2 * (records::kStationLineWidth + 2) + 18 * 3, 17, "      25,00000000");  // line 3, Tbs
  session.writeFile("Fazenda.agm", text);
  auto run = session.run("1" + report("Fazenda", "1995", "1996") + "x" + std::string(kLeave));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(screenWith(run, "DADOS METEOROLOGICOS"), "");
  EXPECT_TRUE(matchesGolden(screenWith(run, "Arquivo danificado"), "report_screens", "climate_damaged_file"));
  EXPECT_TRUE(matchesGolden(run.screens[run.screens.size() - 3], "app", "clima_menu"));
}

TEST_F(ClimateReportSession, APeriodWithoutLinesShowsTheFirstDateOfThePreviousReport) {
  session.writeFile("Sitio.agm", reportfixture::fileText({
                                     reportfixture::day(20, 3, 1995, std::vector<double>(14, 1)),
                                     reportfixture::day(21, 3, 1995, std::vector<double>(14, 2)),
                                     reportfixture::day(1, 1, 1996, std::vector<double>(14, 3)),
                                 }));
  auto run = session.run("1" + report("Sitio", "1995", "1995") + "x\r" + report("Sitio", "2001", "2002") + "x\r" +
                         std::string(kLeave));
  EXPECT_EQ(run.exitStatus, 0);
  const std::string first = screenWith(run, "OU TOTAIS");
  // The last day counted, not the file's last day and month (1/1/1996) with the period's year.
  EXPECT_EQ(screenRow(first, 5), "                 DATA INICIAL: 20/3/1995 DATA FINAL: 21/3/1995");
  EXPECT_EQ(screenRow(first, 10), "   Mar    1.5     1.5     1.5     1.5     1.5     1.5     1.5     1.5     3.0");
  const std::string second = screenWith(run, "OU TOTAIS", true);
  EXPECT_EQ(screenRow(second, 5), "                 DATA INICIAL: 20/3/2001 DATA FINAL: 1/1/2002");
  EXPECT_EQ(screenRow(second, 10), "   Mar    0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
  EXPECT_EQ(screenRow(second, 21), "   M/T    0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
}

TEST_F(ClimateReportSession, TheFirstDateOfAReportOutlivesAWaterBalanceInBetween) {
  session.writeFile("Sitio.agm", reportfixture::fileText({
                                     reportfixture::day(20, 3, 1995, std::vector<double>(14, 1)),
                                     reportfixture::day(1, 1, 1996, std::vector<double>(14, 3)),
                                 }));
  // Main menu "4": a "Parcial" Penman balance of 1995, then "Sair" up to the main menu.
  const std::string balance = "4" "2" "1" "1" "Sitio\rS\r" "1\r1\r1995\r" "31\r12\r1995\r" "x" "2" "6" "3";
  auto run = session.run("1" + report("Sitio", "1995", "1995") + "x\r" + "4" + balance + "1" +
                         report("Sitio", "2001", "2002") + "x\r" + std::string(kLeave));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(screenWith(run, "BALANÇO HÍDRICO"), "");
  EXPECT_EQ(screenRow(screenWith(run, "OU TOTAIS", true), 5),
            "                 DATA INICIAL: 20/3/2001 DATA FINAL: 1/1/2002");
}

TEST_F(ClimateReportSession, ThePrintKeyPrintsEachScreenWhileItWaits) {
  auto run = session.run("1" + report("Fazenda", "1995", "1996") + "\x10" "x" "\x10" "\r" + std::string(kLeave));
  EXPECT_EQ(run.exitStatus, 0);
  ASSERT_TRUE(session.hasFile("solanta-impressao.txt"));
  EXPECT_EQ(session.readFile("solanta-impressao.txt"),
            screenWith(run, "OU TOTAIS") + "\f\n" + screenWith(run, "EVAPOTRANSPIRA"));
}

}  // namespace
