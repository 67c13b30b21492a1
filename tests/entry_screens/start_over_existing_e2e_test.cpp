// "Inicia Arquivo" on the name of an existing file: the screen says what it holds and asks;
// only "S" replaces it, and then the old bytes stay as a numbered backup.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dialog_rows.h"
#include "entry_session.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"
#include "support/station_fixture.h"

using dialogrows::framed;
using entrysession::date;
using entrysession::kConfig;
using entrysession::kReadings;
using entrysession::screenWith;
using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

constexpr std::string_view kQuestion = "Deseja substituí-lo S/N -->";

// Clima, "Inicia Arquivo", the location, then the answer to the replace question.
std::string startOver(std::string_view location, std::string_view answer) {
  return "13" + std::string(location) + "\r" + std::string(answer) + "\r";
}
const std::string kNewDay = date("1", "1", "1995") + kReadings + "S\r";

class StartOverExisting : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", std::string(kConfig));
    session.writeFile("Fazenda.agm", old);
  }
  ScriptedSession session;
  const std::string old = testsupport::fixtureStationFile(733);  // 28/12/1994 to 29/12/1996
};

TEST_F(StartOverExisting, TheScreenSaysWhatTheFileHoldsBeforeAnyDay) {
  auto run = session.run(startOver("Fazenda", "N"));
  EXPECT_TRUE(matchesGolden(screenWith(run, kQuestion), "entry_screens", "start_existing"));
  EXPECT_EQ(screenWith(run, "Barra Espa"), "");  // the question takes the place of the space bar
}

TEST_F(StartOverExisting, AnythingButSGoesBackAndKeepsEveryByte) {
  for (const char* answer : {"N", "n", "", "x", " S", "nao"}) {
    auto run = session.run(startOver("Fazenda", answer) + kNewDay);
    EXPECT_TRUE(matchesGolden(screenWith(run, "Escolha a op", true), "app", "clima_menu")) << answer;
    EXPECT_EQ(session.readFile("Fazenda.agm"), old) << answer;
    EXPECT_EQ(testing_support::entryNames(session.dir()), (std::set<std::string>{"Config.agm", "Fazenda.agm"}))
        << answer;
  }
}

TEST_F(StartOverExisting, SKeepsTheOldFileAsANumberedBackupAndWritesTheNewDay) {
  session.run(startOver("Fazenda", "s") + kNewDay);
  EXPECT_EQ(session.readFile("Fazenda.agm.~1~"), old);
  const std::string first = session.readFile("Fazenda.agm");
  ASSERT_EQ(first.size(), 343u);
  EXPECT_EQ(first.substr(0, 54), " 1.0000000000E+00  1.0000000000E+00  1.9950000000E+03 ");

  // A second time: the next number, the first backup untouched.
  auto again = session.run(startOver("Fazenda", "S") + date("2", "1", "1995") + kReadings + "S\r");
  EXPECT_EQ(screenRow(screenWith(again, kQuestion), 8),
            framed(" Este arquivo já existe: 1 dia, 1/1/1995."));
  EXPECT_EQ(screenRow(screenWith(again, kQuestion), 9),
            framed(" Ao gravar o novo dia, o arquivo atual fica guardado como Fazenda.agm.~2~."));
  EXPECT_EQ(session.readFile("Fazenda.agm.~2~"), first);
  EXPECT_EQ(session.readFile("Fazenda.agm.~1~"), old);
  EXPECT_EQ(session.readFile("Fazenda.agm").substr(0, 17), " 2.0000000000E+00");
  EXPECT_EQ(testing_support::entryNames(session.dir()),
            (std::set<std::string>{"Config.agm", "Fazenda.agm", "Fazenda.agm.~1~", "Fazenda.agm.~2~"}));
}

TEST_F(StartOverExisting, TheBackupTakesTheNumberAfterTheHighest) {
  session.writeFile("Fazenda.agm.~7~", "older\r\n");
  session.writeFile("Fazenda.agm.~x~", "not a backup\r\n");
  auto run = session.run(startOver("Fazenda", "S") + kNewDay);
  EXPECT_EQ(screenRow(screenWith(run, kQuestion), 9),
            framed(" Ao gravar o novo dia, o arquivo atual fica guardado como Fazenda.agm.~8~."));
  EXPECT_EQ(session.readFile("Fazenda.agm.~8~"), old);
  EXPECT_EQ(session.readFile("Fazenda.agm.~7~"), "older\r\n");
}

TEST_F(StartOverExisting, SWithoutASavedDayWritesNothing) {
  const std::string day = date("1", "1", "1995");
  for (const std::string& rest : {day + "25\r\r", day + kReadings + "N\rN\r", date("32", "1", "1995") + "x"}) {
    session.run(startOver("Fazenda", "S") + rest);
    EXPECT_EQ(session.readFile("Fazenda.agm"), old);
    EXPECT_EQ(testing_support::entryNames(session.dir()), (std::set<std::string>{"Config.agm", "Fazenda.agm"}));
  }
}

TEST_F(StartOverExisting, AnEmptyOrUnreadableFileIsSaidSo) {
  session.writeFile("Vazio.agm", "");
  auto empty = session.run(startOver("Vazio", "N"));
  EXPECT_EQ(screenRow(screenWith(empty, kQuestion), 8), framed(" Este arquivo já existe e está vazio."));

  session.writeFile("Ruim.agm", old.substr(0, 343) + "garbage\r\n");
  auto damaged = session.run(startOver("Ruim", "N"));
  const std::string screen = screenWith(damaged, kQuestion);
  EXPECT_EQ(screenRow(screen, 8), framed(" Este arquivo já existe, mas näo pôde ser lido:"));
  EXPECT_EQ(screenRow(screen, 9), framed(" Ruim.agm, linha 2: número inválido \"garbage\""));
  EXPECT_EQ(screenRow(screen, 10), framed(" Ao gravar o novo dia, o arquivo atual fica guardado como Ruim.agm.~1~."));
  EXPECT_EQ(screenRow(screen, 12), framed(" Deseja substituí-lo S/N -->"));

  // Replaced all the same on "S": the damaged bytes are the backup.
  session.run(startOver("Ruim", "S") + kNewDay);
  EXPECT_EQ(session.readFile("Ruim.agm.~1~"), old.substr(0, 343) + "garbage\r\n");
  EXPECT_EQ(session.readFile("Ruim.agm").size(), 343u);
}

TEST_F(StartOverExisting, ADirectoryOfTheNameIsNeverReplaced) {
  std::filesystem::create_directory(session.dir() / "Pasta.agm");
  auto run = session.run(startOver("Pasta", "S") + kNewDay + "x");
  const std::string problem = screenWith(run, "Pressione <Esc> para voltar ao menu");
  EXPECT_EQ(screenRow(problem, 10).rfind(" ║ Näo foi possível gravar Pasta.agm: ", 0), 0u) << problem;
  EXPECT_TRUE(std::filesystem::is_directory(session.dir() / "Pasta.agm"));
  EXPECT_FALSE(session.hasFile("Pasta.agm.~1~"));
}

TEST_F(StartOverExisting, TheConfigurationIsCheckedAfterTheAnswer) {
  std::filesystem::remove(session.dir() / "Config.agm");
  auto run = session.run(startOver("Fazenda", "S") + "x");
  EXPECT_EQ(screenRow(screenWith(run, "inexistente"), 13),
            framed(" Configuraçäo Config.agm inexistente pressione <Esc> para voltar!"));
  EXPECT_EQ(session.readFile("Fazenda.agm"), old);
}

}  // namespace

namespace {

// A directory or a pipe of the name can never hold the days: said before any day is typed.
TEST(StartOverNonRegular, ADirectoryOrAPipeIsRefusedBeforeAnyDay) {
  ScriptedSession session;
  session.writeFile("Config.agm", std::string(kConfig));
  std::filesystem::create_directory(session.dir() / "Pasta.agm");
  ASSERT_EQ(::mkfifo((session.dir() / "Cano.agm").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {{"Pasta", " Näo foi possível gravar Pasta.agm: é um diretório"},
                                                        {"Cano", " Näo foi possível gravar Cano.agm: näo é um arquivo comum"}};
  for (const auto& [location, message] : cases) {
    auto run = session.run("13" + std::string(location) + "\r" + "x" + kNewDay);
    EXPECT_NE(screenWith(run, message), "") << location;
    EXPECT_EQ(screenWith(run, kQuestion), "") << location;
    EXPECT_EQ(screenWith(run, "dia1"), "") << location << ": no day was asked for";
  }
  EXPECT_TRUE(std::filesystem::is_directory(session.dir() / "Pasta.agm"));
  EXPECT_TRUE(std::filesystem::is_fifo(session.dir() / "Cano.agm"));
  EXPECT_EQ(testing_support::entryNames(session.dir()), (std::set<std::string>{"Cano.agm", "Config.agm", "Pasta.agm"}));
}

}  // namespace
