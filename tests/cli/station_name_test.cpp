// Which station file a command reads: Config.agm never, and a name that misses an existing
// file only by letter case is pointed at that file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli_run.h"
#include "station_csv.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Every command that reads an existing station file, on the location `name`.
std::vector<std::vector<std::string>> readingCommands(const std::string& name) {
  return {{"export", name},
          {"export", name, "--typed"},
          {"check", name},
          {"report", name, "--from", "1995", "--to", "1996"},
          {"balance", name, "--method", "penman"},
          {"truncate", name, "--after", "1/1/1995"}};
}

// Read as days, Config.agm would be one day of zeros; every command refuses it, as import does.
TEST(StationName, ConfigAgmIsNoStationForAnyCommand) {
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  for (const std::string& name : {std::string("Config"), std::string("Config.agm"), std::string("./Config.agm")}) {
    std::vector<std::vector<std::string>> commands = readingCommands(name);
    commands.push_back({"import", name, "dias.csv"});
    for (const std::vector<std::string>& args : commands) {
      SCOPED_TRACE(args[0] + " " + name);
      auto result = runCommand(session, args);
      EXPECT_EQ(result.exitStatus, 1);
      EXPECT_EQ(result.out, "");
      const std::string file = name == "Config" ? "Config.agm" : name;
      EXPECT_EQ(result.err, "solanta: " + file + ": é o arquivo de configuração, não de uma estação\n");
    }
  }
  EXPECT_EQ(session.readFile("Config.agm"), clitest::kConfig);
}

TEST(StationName, ANameDifferingOnlyInLetterCaseIsPointedAt) {
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  ASSERT_EQ(runCommand(session, {"import", "Piracicaba", "dias.csv"}).exitStatus, 0);
  const std::string before = session.readFile("Piracicaba.agm");
  for (const std::vector<std::string>& args : readingCommands("piracicaba")) {
    SCOPED_TRACE(args[0]);
    auto result = runCommand(session, args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "solanta: piracicaba.agm: arquivo de estação inexistente: Piracicaba.agm? "
              "(os nomes distinguem maiúsculas)\n");
  }
  EXPECT_EQ(session.readFile("Piracicaba.agm"), before);
}

// Import may start a new file, but one whose name differs from an existing station only in
// letter case is most likely a slip: the days are stored and a warning names the other file.
TEST(StationName, ImportIntoANewFileBesideOneDifferingInCaseWarns) {
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  auto first = runCommand(session, {"import", "Piracicaba", "dias.csv"});
  ASSERT_EQ(first.exitStatus, 0);
  EXPECT_EQ(first.err, "");  // no other file: no warning
  auto second = runCommand(session, {"import", "piracicaba", "dias.csv"});
  EXPECT_EQ(second.exitStatus, 0);
  EXPECT_NE(second.out.find("(arquivo novo)"), std::string::npos) << second.out;
  EXPECT_EQ(second.err,
            "solanta: aviso: piracicaba.agm é um arquivo novo, ao lado de Piracicaba.agm "
            "(os nomes distinguem maiúsculas)\n");
  EXPECT_EQ(session.readFile("piracicaba.agm"), session.readFile("Piracicaba.agm"));
  // Appending to an existing file warns of nothing.
  session.writeFile("dias.csv", "");
  auto third = runCommand(session, {"import", "piracicaba", "dias.csv"});
  EXPECT_EQ(third.err.find("aviso"), std::string::npos) << third.err;
}

TEST(StationName, TheHintNamesEveryCandidateInItsOwnSpelling) {
  ScriptedSession session;
  struct Case {
    std::vector<std::string> files;
    std::string typed;
    std::string err;
  };
  const Case cases[] = {
      // accented capitals of Portuguese names, kept as the file system has them
      {{"SÃO CARLOS.agm"},
       "são carlos",
       "são carlos.agm: arquivo de estação inexistente: SÃO CARLOS.agm? (os nomes distinguem maiúsculas)"},
      // two files of the same name in other cases: both, sorted
      {{"Lagoa.agm", "LAGOA.AGM"},
       "lagoa.agm",
       "lagoa.agm: arquivo de estação inexistente: LAGOA.AGM ou Lagoa.agm? (os nomes distinguem maiúsculas)"},
      // a location with a directory is no plain file name of the working directory: refused
      // before any file is looked for
      {{"dados/Rio.agm"},
       "dados/rio",
       "dados/rio.agm: nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\""},
      // the configuration is never offered as a station
      {{"Config.agm"}, "config", "config.agm: arquivo de estação inexistente"},
      // nothing near: the message as it always was
      {{"Rio.agm"}, "Lagoa", "Lagoa.agm: arquivo de estação inexistente"},
      {{"Rio.txt"}, "rio", "rio.agm: arquivo de estação inexistente"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const std::string& file : c.files) {
      std::filesystem::create_directories((session.dir() / file).parent_path());
      session.writeFile(file, clitest::kConfig);
    }
    auto result = runCommand(session, {"export", c.typed});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: " + c.err + "\n");
    for (const std::string& file : c.files) std::filesystem::remove(session.dir() / file);
  }
}

// The program's own files beside a station are no station: a lock, a temporary file or an
// append note would be taken away by the next writer of the station with the days stored
// in it, and a numbered backup is never written again. Every writer refuses them, with the
// words --svg uses for them, and writes nothing; a reader may still look into a backup.
TEST(StationName, TheProgramsOwnFilesAreNoStationToWrite) {
  ScriptedSession session;
  session.writeFile("Config.agm", clitest::kConfig);
  session.writeFile("dias.csv", clitest::twoYearsCsv());
  ASSERT_EQ(runCommand(session, {"import", "F", "dias.csv"}).exitStatus, 0);
  ASSERT_EQ(runCommand(session, {"truncate", "F", "--after", "1/1/1996"}).exitStatus, 0);  // leaves F.agm.~1~
  const std::string backup = session.readFile("F.agm.~1~");
  session.writeFile(".F.agm.solanta-tmp.4242", "");
  const std::set<std::string> before = testing_support::entryNames(session.dir());
  const std::pair<std::string, std::string> cases[] = {
      {".F.agm.solanta-lock", "é um arquivo interno do programa"},
      {".F.agm.solanta-tmp.4242", "é um arquivo interno do programa"},
      {".F.agm.solanta-append", "é um arquivo interno do programa"},
      {"F.agm.~1~", "é uma cópia de segurança"},
  };
  for (const auto& [name, words] : cases) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"import", name, "dias.csv"},
                                                 {"import", name, "dias.csv", "--replace"},
                                                 {"truncate", name, "--after", "1/1/1995"}}) {
      SCOPED_TRACE(args[0] + " " + name);
      auto result = runCommand(session, args);
      EXPECT_EQ(result.exitStatus, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "solanta: " + name + ": " + words + ", não um arquivo de estação\n");
    }
  }
  EXPECT_EQ(testing_support::entryNames(session.dir()), before);
  EXPECT_EQ(session.readFile("F.agm.~1~"), backup);
  EXPECT_EQ(session.readFile(".F.agm.solanta-tmp.4242"), "");
  // The same words as the chart's refusal of those names.
  auto chart = runCommand(session, {"report", "F", "--from", "1995", "--to", "1996", "--svg", "F.agm.~1~"});
  EXPECT_NE(chart.err.find("F.agm.~1~: é uma cópia de segurança;"), std::string::npos) << chart.err;
  // Reading a backup stays possible: it is how a user looks at what a change replaced.
  auto read = runCommand(session, {"export", "F.agm.~1~"});
  EXPECT_EQ(read.exitStatus, 0) << read.err;
  auto lock = runCommand(session, {"export", ".F.agm.solanta-lock"});
  EXPECT_EQ(lock.err, "solanta: .F.agm.solanta-lock: é um arquivo interno do programa, não um arquivo de estação\n");
}

}  // namespace
