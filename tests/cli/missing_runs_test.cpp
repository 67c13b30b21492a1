// "check --missing": which days are missing, reading by reading, as runs of stored days.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::kConfig;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

TEST(MissingRuns, EachReadingsRunsOfMissingDaysWithTheirFirstLastAndLength) {
  ScriptedSession session;
  session.writeFile("Config.agm", kConfig);
  // 3/1 and 4/1 without sunshine, 6/1 with no reading at all (--fill-gaps), 2/1 without rain.
  session.writeFile("dias.csv", "data,a,b,c,d,e,f,g,h\n1/1/2024,25,20,30,18,8,0,5,10\n2/1/2024,25,20,30,18,8,,5,10\n"
                                "3/1/2024,25,20,30,18,,0,5,10\n4/1/2024,25,20,30,18,,0,5,10\n"
                                "5/1/2024,25,20,30,18,8,0,5,10\n7/1/2024,25,20,30,18,8,0,5,10\n");
  ASSERT_EQ(runCommand(session, {"import", "Rio", "dias.csv", "--fill-gaps"}).exitStatus, 0);
  auto result = runCommand(session, {"check", "Rio", "--missing"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out,
            "field,first,last,days\n"
            "dryBulbTemp,6/1/2024,6/1/2024,1\n"
            "wetBulbTemp,6/1/2024,6/1/2024,1\n"
            "maxTemp,6/1/2024,6/1/2024,1\n"
            "minTemp,6/1/2024,6/1/2024,1\n"
            "sunshineHours,3/1/2024,4/1/2024,2\n"
            "sunshineHours,6/1/2024,6/1/2024,1\n"
            "precipitation,2/1/2024,2/1/2024,1\n"
            "precipitation,6/1/2024,6/1/2024,1\n"
            "panEvaporation,6/1/2024,6/1/2024,1\n"
            "wind,6/1/2024,6/1/2024,1\n");
  EXPECT_EQ(result.err, "solanta: Rio.agm: 7 dias lidos, 10 sequências de dias sem uma leitura\n");
  // Within a period, and without Config.agm, which it does not need.
  std::filesystem::remove(session.dir() / "Config.agm");
  auto period = runCommand(session, {"check", "Rio", "--missing", "--from", "3/1/2024", "--to", "3/1/2024"});
  EXPECT_EQ(period.out, "field,first,last,days\nsunshineHours,3/1/2024,3/1/2024,1\n");
  auto none = runCommand(session, {"check", "Rio", "--missing", "--to", "1/1/2024"});
  EXPECT_EQ(none.exitStatus, 0);
  EXPECT_EQ(none.out, "field,first,last,days\n");
}

}  // namespace
