// The balance chart with values no axis can hold: refused with a message, never a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cli/balance_chart.h"
#include "cli_run.h"
#include "core/station_file.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

TEST(BalanceChartLimits, ValuesBeyondTheAxisOrNotFiniteAreNamed) {
  balance::MonthTable eto{}, ppt{};
  balance::BalanceTable table{};
  EXPECT_EQ(cli::chartProblem(eto, ppt, table), "");
  for (double bad : {1.7e308, -2e6, std::numeric_limits<double>::infinity(), std::nan("")}) {
    balance::MonthTable high = ppt;
    high[5] = bad;
    EXPECT_NE(cli::chartProblem(eto, high, table), "") << bad;
    balance::BalanceTable deficit = table;
    deficit.months[11].deficit = bad;
    EXPECT_NE(cli::chartProblem(eto, ppt, deficit), "") << bad;
  }
  ppt[0] = cli::kLargestChartValue;
  EXPECT_EQ(cli::chartProblem(eto, ppt, table), "");
}

TEST(BalanceChartLimits, AHugeStoredRainGivesAMessageAndNoChart) {
  testsupport::ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  // A hand-edited day of 1.7E+308 mm of rain (the ninth value) in a file of 800 days.
  std::string bytes = testsupport::fixtureStationFile(800);
  const std::size_t width = core::kStationLineWidth + 2;
  bytes.replace(399 * width + 8 * 18, 17, "         1.7E+308");
  session.writeFile("Rio.agm", bytes);

  auto result = clitest::runCommand(session, {"balance", "Rio", "--method", "pan", "--svg", "grafico.svg"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "solanta: grafico.svg: gráfico não gravado: valor do balanço não finito ou além de 1000000 mm\n");
  EXPECT_FALSE(session.hasFile("grafico.svg"));
  // Without the chart the table is given, as far as the numbers go.
  auto table = clitest::runCommand(session, {"balance", "Rio", "--method", "pan"});
  EXPECT_EQ(table.exitStatus, 0) << table.err;
}

}  // namespace
