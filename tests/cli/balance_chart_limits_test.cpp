// The charts with values no axis can hold: refused with a message, never a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "chart/balance_chart.h"
#include "chart/month_chart.h"
#include "cli_run.h"
#include "records/station_file.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

TEST(BalanceChartLimits, ValuesBeyondTheAxisOrNotFiniteAreNamed) {
  balance::MonthTable eto{}, ppt{};
  balance::BalanceTable table{};
  EXPECT_EQ(chart::balanceChartProblem(eto, ppt, table, 100), "");
  for (double bad : {1.7e308, -2e6, std::numeric_limits<double>::infinity(), std::nan("")}) {
    balance::MonthTable high = ppt;
    high[5] = bad;
    EXPECT_NE(chart::balanceChartProblem(eto, high, table, 100), "") << bad;
    balance::BalanceTable deficit = table;
    deficit.months[11].deficit = bad;
    EXPECT_NE(chart::balanceChartProblem(eto, ppt, deficit, 100), "") << bad;
  }
  ppt[0] = chart::kLargestChartValue;
  EXPECT_EQ(chart::balanceChartProblem(eto, ppt, table, 100), "");
}

TEST(BalanceChartLimits, AHugeStoredRainGivesAMessageAndNoChart) {
  testsupport::ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  // A hand-edited day of 1.7E+308 mm of rain (the ninth value) in a file of 800 days.
  std::string bytes = testsupport::fixtureStationFile(800);
  const std::size_t width = records::kStationLineWidth + 2;
  bytes.replace(399 * width + 8 * 18, 17, "         1.7E+308");
  session.writeFile("Rio.agm", bytes);

  auto result = clitest::runCommand(session, {"balance", "Rio", "--method", "pan", "--svg", "grafico.svg"});
  EXPECT_EQ(result.exitStatus, 1);
  // The file starts on 28/12/1994: the balance says which months rest on fewer years.
  EXPECT_EQ(result.err, "solanta: balanço: meses com menos anos completos que os 4 do período: Jan 3, Fev 3, Mar 2, Abr 2, Mai 2, Jun 2, "
            "Jul 2, Ago 2, Set 2, Out 2, Nov 2, Dez 2\n"
            "solanta: grafico.svg: gráfico não gravado: valor não finito ou além de 1000000 em módulo\n");
  EXPECT_FALSE(session.hasFile("grafico.svg"));
  // Without the chart the table is given, as far as the numbers go; the climate chart
  // of the same file is refused the same way.
  auto table = clitest::runCommand(session, {"balance", "Rio", "--method", "pan"});
  EXPECT_EQ(table.exitStatus, 0) << table.err;
  auto climate = clitest::runCommand(session, {"report", "Rio", "--from", "1995", "--to", "1996", "--svg", "clima.svg"});
  EXPECT_EQ(climate.exitStatus, 1);
  EXPECT_EQ(climate.err, "solanta: clima.svg: gráfico não gravado: valor não finito ou além de 1000000 em módulo\n");
  EXPECT_FALSE(session.hasFile("clima.svg"));
}

}  // namespace
