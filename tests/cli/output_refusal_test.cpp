// An output the user names (--svg) never replaces one of the program's own files, and a
// pipe that no program reads is refused instead of waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using clitest::runCommand;
using testsupport::ScriptedSession;
namespace fs = std::filesystem;

class ChartOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Rio.agm", station);
  }
  clitest::CommandResult report(const std::string& svg) {
    return runCommand(session, {"report", "Rio", "--from", "1995", "--to", "1995", "--svg", svg});
  }
  ScriptedSession session;
  const std::string station = testsupport::fixtureStationFile(10);
};

TEST_F(ChartOutput, TheProgramsOwnFilesAreRefused) {
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"Rio.agm", "é um arquivo de estação ou a configuração; o gráfico não o substitui"},
      {"Config.agm", "é um arquivo de estação ou a configuração; o gráfico não o substitui"},
      {"Outra.AGM", "é um arquivo de estação ou a configuração; o gráfico não o substitui"},
      {"Rio.agm.~1~", "é uma cópia de segurança; o gráfico não a substitui"},
      {".Rio.agm.solanta-lock", "é um arquivo interno do programa; o gráfico não o substitui"},
      {".Rio.agm.solanta-append", "é um arquivo interno do programa; o gráfico não o substitui"},
      {"solanta-impressao.txt", "é o arquivo de impressão; o gráfico não o substitui"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool existed = session.hasFile(c.name);
    const std::string before = existed ? session.readFile(c.name) : "";
    auto result = report(c.name);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: " + std::string(c.name) + ": " + c.reason + "\n");
    EXPECT_EQ(session.hasFile(c.name), existed);
    if (existed) {
      EXPECT_EQ(session.readFile(c.name), before);
    }
  }
  EXPECT_EQ(session.readFile("Rio.agm"), station);
}

TEST_F(ChartOutput, ALinkToAStationFileIsRefusedToo) {
  fs::create_symlink("Rio.agm", session.dir() / "grafico.svg");
  auto result = report("grafico.svg");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "solanta: grafico.svg: é um arquivo de estação ou a configuração; o gráfico não o substitui\n");
  EXPECT_EQ(session.readFile("Rio.agm"), station);
  EXPECT_TRUE(fs::is_symlink(session.dir() / "grafico.svg"));
}

TEST_F(ChartOutput, APipeWithoutReaderIsRefusedAfterAWhile) {
  ASSERT_EQ(::mkfifo((session.dir() / "grafico.svg").c_str(), 0644), 0);
  auto result = report("grafico.svg");  // used to wait for ever for a reader
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "solanta: grafico.svg: é um pipe que nenhum programa abriu para ler em 5 s\n");
}

TEST_F(ChartOutput, AnOrdinaryNameGetsTheChart) {
  auto result = report("grafico.svg");
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(session.readFile("grafico.svg").rfind("<?xml", 0), 0u);
}

}  // namespace
