// --help columns against the headers the commands really write, so the list cannot drift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/output_columns.h"
#include "cli_run.h"
#include "station_csv.h"
#include "support/scripted_session.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// The columns listed for the command; those of a file with missing values only when it has one.
std::vector<std::string> listedNames(std::string_view command, bool withMissing) {
  for (const cli::CommandColumns& table : cli::outputColumns())
    if (table.command == command) {
      std::vector<std::string> names;
      for (const cli::OutputColumn& column : table.columns)
        if (withMissing || !column.onlyWithMissing) names.emplace_back(column.name);
      return names;
    }
  ADD_FAILURE() << "no table for " << command;
  return {};
}

TEST(OutputColumns, EveryCommandsHeaderIsListedInOrder) {
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  ASSERT_EQ(runCommand(session, {"import", "Lagoa", "dias.csv"}).exitStatus, 0);
  // The same days with one sunshine not observed (an empty cell).
  std::string holes = clitest::twoYearsCsv();
  const std::size_t secondRow = holes.find('\n') + 1;
  std::size_t cell = secondRow;
  for (int comma = 0; comma < 5; ++comma) cell = holes.find(',', cell) + 1;
  holes.erase(cell, holes.find(',', cell) - cell);
  session.writeFile("falhas.csv", holes);
  ASSERT_EQ(runCommand(session, {"import", "Falhas", "falhas.csv"}).exitStatus, 0);
  struct Case {
    std::string_view table;
    std::vector<std::string> args;
    bool withMissing = false;
  };
  const Case cases[] = {
      {"export LOCALIDADE", {"export", "Lagoa"}},
      {"export LOCALIDADE --typed (e as colunas que o import lê)", {"export", "Lagoa", "--typed"}},
      {"report LOCALIDADE", {"report", "Lagoa", "--from", "1995", "--to", "1996"}},
      {"balance LOCALIDADE --method MÉTODO", {"balance", "Lagoa", "--method", "penman"}},
      {"check LOCALIDADE", {"check", "Lagoa"}},
      {"check LOCALIDADE --missing", {"check", "Lagoa", "--missing"}},
      {"crop LOCALIDADE --plant D/M/A", {"crop", "Lagoa", "--crop", "feijao", "--plant", "1/1/1995", "--soil", "franco"}},
      {"export LOCALIDADE", {"export", "Falhas"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table));
    auto result = runCommand(session, c.args);
    ASSERT_LE(result.exitStatus, 1) << result.err;
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(fields(lines(result.out).front()), listedNames(c.table, c.withMissing));
  }
  EXPECT_EQ(cli::outputColumns().size(), std::size(cases) - 1);
}

TEST(OutputColumns, HelpColumnsNamesEachColumnWithItsPortugueseNameAndUnit) {
  ScriptedSession session;
  auto help = runCommand(session, {"--help", "columns"});
  ASSERT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.err, "");
  for (const std::string& line : lines(help.out)) {
    std::size_t characters = 0;
    for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(characters, 79u) << line;
  }
  for (const cli::CommandColumns& table : cli::outputColumns()) {
    const std::size_t tableStart = help.out.find("\n" + std::string(table.command) + "\n");
    ASSERT_NE(tableStart, std::string::npos) << table.command;
    for (const cli::OutputColumn& column : table.columns) {
      SCOPED_TRACE(std::string(column.name));
      const std::string lead = "    " + std::string(column.name) + " ";
      const std::size_t at = help.out.find(lead, tableStart);
      ASSERT_NE(at, std::string::npos);
      // The description with its continuation lines, words joined again.
      std::string described;
      for (std::size_t from = at, end = 0; from < help.out.size(); from = end + 1) {
        end = help.out.find('\n', from);
        const std::string line = help.out.substr(from, end - from);
        if (from != at && (line.size() <= 24 || line.find_first_not_of(' ') < 24)) break;
        described += (from == at ? "" : " ") + line.substr(from == at ? 0 : 24);
      }
      // "dryBulbTemp  bulbo seco, °C: ..."; a Portuguese header is not named twice.
      std::string expected = column.portuguese == column.name ? "" : std::string(column.portuguese);
      if (!column.unit.empty()) expected += (expected.empty() ? "" : ", ") + std::string(column.unit);
      EXPECT_NE(described.find(expected), std::string::npos) << described;
    }
  }
}

}  // namespace
