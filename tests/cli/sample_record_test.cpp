// The README's pictures rest on doc/images/make_sample_record.py: its year must import whole,
// every day through the plausibility rules, and look like the site it names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

TEST(SampleRecord, AYearOfTheScriptImportsWholeAndHasItsSeasons) {
  if (::access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "python3 is not installed";
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  const std::string script = std::string(SOLANTA_TEST_DIR) + "/../doc/images/make_sample_record.py";
  const std::string csv = (session.dir() / "dias.csv").string();
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' --year 2024 --seed 2 > '" + csv + "'").c_str()), 0);
  // The same year and seed give the same file.
  const std::string first = session.readFile("dias.csv");
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' --year 2024 --seed 2 > '" + csv + "'").c_str()), 0);
  EXPECT_EQ(session.readFile("dias.csv"), first);

  auto imported = runCommand(session, {"import", "Piracicaba", "dias.csv"});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
  EXPECT_EQ(imported.out, "Piracicaba.agm: 366 dias gravados, de 1/1/2024 a 31/12/2024 (arquivo novo)\n");

  // A wet, warm summer and a dry, cooler winter: January against July.
  auto report = runCommand(session, {"report", "Piracicaba", "--from", "2024", "--to", "2024"});
  ASSERT_EQ(report.exitStatus, 0) << report.err;
  const std::vector<std::string> rows = lines(report.out);
  ASSERT_EQ(rows.size(), 14u);
  const std::vector<std::string> january = fields(rows[1]), july = fields(rows[7]);
  const std::size_t tmax = 3, rain = 9;
  EXPECT_GT(std::stod(january[tmax]), std::stod(july[tmax]) + 3);
  EXPECT_GT(std::stod(january[rain]), 5 * std::stod(july[rain]));
}

}  // namespace
