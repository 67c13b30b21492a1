// "Inicia Arquivo" run as the user would: screens against goldens, the file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialog_rows.h"
#include "entry_session.h"
#include "support/scripted_session.h"

using dialogrows::framed;
using entrysession::date;
using entrysession::kConfig;
using entrysession::kReadings;
using entrysession::screenWith;
using entrysession::startFile;
using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

constexpr std::string_view kMessageA = " Data inválida pressione <Esc> para voltar!";
constexpr std::string_view kMessageB = "   Data inválida pressione <Esc> para voltar!";
constexpr std::string_view kSaveQuestion = "Deseja Gravar os Dados S/N -->";

class StartFile : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", std::string(kConfig)); }
  ScriptedSession session;
};

TEST_F(StartFile, ScreensAndTheOneLineFile) {
  auto run = session.run(startFile("Rio") + date("1", "1", "1995") + kReadings + "S\r");
  EXPECT_NE(screenWith(run, " Arquivos já existentes: "), "");  // the box while the location is typed
  EXPECT_TRUE(matchesGolden(screenWith(run, "Barra Espa"), "entry_screens", "start_location"));
  EXPECT_TRUE(matchesGolden(screenWith(run, "Vento : 10"), "entry_screens", "start_entry"));
  const std::string results = screenWith(run, kSaveQuestion.data());
  EXPECT_TRUE(matchesGolden(results, "entry_screens", "start_results"));
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu"));

  const std::string file = session.readFile("Rio.agm");
  ASSERT_EQ(file.size(), 343u);
  EXPECT_EQ(file.substr(0, 54), " 1.0000000000E+00  1.0000000000E+00  1.9950000000E+03 ");
  EXPECT_EQ(file.substr(10 * 18, 17), " 1.1500000000E+01");  // the wind typed as 10
  EXPECT_EQ(file.substr(341), "\r\n");
}

TEST_F(StartFile, ADecimalCommaIsThePoint) {
  auto run = session.run(startFile("Rio") + date("1", "1", "1995") + "25\r20\r30\r18\r6,2\r0\r5\r10\r" + "S\r");
  EXPECT_EQ(screenRow(screenWith(run, "Vento : 10"), 13), framed("   Insolaçäo : 6,2"));  // echoed as typed
  const std::string file = session.readFile("Rio.agm");
  ASSERT_EQ(file.size(), 343u);
  EXPECT_EQ(file.substr(7 * 18, 17), " 6.2000000000E+00");
}

TEST_F(StartFile, DateChecks) {
  struct Case {
    const char *day, *month, *year;
    std::string_view refusal;  // empty: accepted
  };
  const Case cases[] = {
      {"31", "1", "1995", ""},      {"30", "4", "1995", ""},     {"29", "2", "1996", ""},
      {"28", "2", "1995", ""},      {"0", "0", "1995", ""},      {"-3", "1", "1995", ""},
      {"31", "11.6", "1995", ""},   {"32", "1", "1995", kMessageA}, {"32", "11.6", "1995", kMessageA},
      {"31", "4", "1995", kMessageB}, {"29", "2", "1995", kMessageB}, {"30", "2", "1996", kMessageB},
      {"1", "13", "1995", kMessageB}, {"1", "12.4", "1995", kMessageB},
      {"40000", "1", "1995", kMessageB}, {"1", "1", "99999", kMessageB}, {"1", "-40000", "1995", kMessageB},
  };
  for (const Case& c : cases) {
    auto run = session.run(startFile("Rio") + date(c.day, c.month, c.year));
    const std::string label = std::string(c.day) + "/" + c.month + "/" + c.year;
    const std::string& last = run.lastScreen();
    if (c.refusal.empty()) {
      EXPECT_EQ(screenRow(last, 9), framed("   Temp. Bulbo Seco : ")) << label;
    } else {
      EXPECT_EQ(screenRow(last, 10), framed(c.refusal)) << label;
      EXPECT_EQ(screenRow(last, 9), framed("")) << label;
    }
  }
}

TEST_F(StartFile, AnswersToTheQuestions) {
  const std::string day = date("1", "1", "1995") + kReadings;
  // "N" then "S": a new day on a cleared entry screen, nothing written.
  auto again = session.run(startFile("Rio") + day + "N\rS\r");
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  EXPECT_EQ(screenRow(again.lastScreen(), 4), framed("    Data:"));
  EXPECT_EQ(screenRow(again.lastScreen(), 5), framed("      dia"));  // the day field waits
  EXPECT_EQ(screenRow(again.lastScreen(), 6), framed(""));
  // "n" twice: ends without writing.
  auto stop = session.run(startFile("Rio") + day + "n\rn\r");
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  EXPECT_TRUE(matchesGolden(stop.lastScreen(), "app", "clima_menu"));
  // "x" right after start: neither writes nor asks, and goes on to a new day.
  auto other = session.run(startFile("Rio") + day + "x\r");
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  EXPECT_EQ(screenRow(other.lastScreen(), 4), framed("    Data:"));
  // "x" after a continue question answered "N" in the same run: the dialog ends.
  auto carried = session.run(startFile("Rio") + day + "N\rN\r" + "3Rio\r " + day + "x\r");
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  EXPECT_TRUE(matchesGolden(carried.lastScreen(), "app", "clima_menu"));
}

TEST_F(StartFile, AnExistingFileIsReplacedByTheNewDay) {
  session.writeFile("Rio.agm", entrysession::storedLine(" 5.0000000000E+00", " 1.0000000000E+00",
                                                        " 1.9950000000E+03") + "garbage\r\n");
  session.run("13Rio\rS\r" + date("1", "1", "1995") + kReadings + "s\r");  // "S": replace it
  const std::string file = session.readFile("Rio.agm");
  ASSERT_EQ(file.size(), 343u);
  EXPECT_EQ(file.substr(0, 17), " 1.0000000000E+00");
}

TEST_F(StartFile, EmptyFieldsReturnToTheMenu) {
  for (const std::string& keys : {std::string("13\r"), startFile("Rio") + "\r", startFile("Rio") + date("1", "1", "1995") + "25\r\r"}) {
    auto run = session.run(keys);
    EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu"));
    EXPECT_FALSE(session.hasFile("Rio.agm"));
  }
}

TEST_F(StartFile, AKeyThatDismissesAMessageSelectsNothing) {
  // "3" dismisses message A; the Clima menu discards it, so "4" goes back to the main menu.
  auto run = session.run(startFile("Rio") + date("32", "1", "1995") + "3" "4");
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu"));
}

TEST_F(StartFile, RefusalsOfConfigurationDayAndFile) {
  const std::string day = date("1", "1", "1995") + kReadings;
  // A day without result (a dry bulb of 35 with a wet bulb of 12): nothing stored.
  auto dry = session.run(startFile("Rio") + date("1", "1", "1995") + "35\r12\r30\r18\r8\r0\r5\r10\r" + "x");
  EXPECT_EQ(screenRow(screenWith(dry, "verifique"), 19),
            framed(" Cálculo impossível, verifique as leituras pressione <Esc> para voltar!"));
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  // A file that cannot be created (its lock file's name is taken by a directory): the name
  // and the reason.
  std::filesystem::create_directory(session.dir() / ".Rio.agm.solanta-lock");
  auto blocked = session.run(startFile("Rio") + day + "S\r" + "x");
  std::filesystem::remove(session.dir() / ".Rio.agm.solanta-lock");
  const std::string problem = screenWith(blocked, "Pressione <Esc> para voltar ao menu");
  EXPECT_EQ(screenRow(problem, 10).rfind(" ║ Näo foi possível gravar Rio.agm: ", 0), 0u) << problem;
  EXPECT_FALSE(session.hasFile("Rio.agm"));
  EXPECT_TRUE(matchesGolden(blocked.lastScreen(), "app", "clima_menu"));
  // Config.agm missing: said before the date is asked for.
  std::filesystem::remove(session.dir() / "Config.agm");
  auto missing = session.run(startFile("Rio") + "x");
  EXPECT_EQ(screenRow(screenWith(missing, "inexistente"), 10),
            framed(" Configuraçäo Config.agm inexistente pressione <Esc> para voltar!"));
  EXPECT_TRUE(matchesGolden(missing.lastScreen(), "app", "clima_menu"));
  // Config.agm that cannot be read (a directory of that name).
  std::filesystem::create_directory(session.dir() / "Config.agm");
  auto unreadable = session.run(startFile("Rio") + "x");
  EXPECT_EQ(screenRow(screenWith(unreadable, "ilegível"), 10),
            framed(" Configuraçäo Config.agm ilegível pressione <Esc> para voltar!"));
  std::filesystem::remove(session.dir() / "Config.agm");
  // Config.agm damaged.
  session.writeFile("Config.agm", "1 2 x\r\n");
  auto damaged = session.run(startFile("Rio") + "x");
  EXPECT_EQ(screenRow(screenWith(damaged, "danificada"), 10),
            framed(" Configuraçäo Config.agm danificada pressione <Esc> para voltar!"));
}

}  // namespace

namespace {

// A location the file system cannot take as a file name, with room for its numbered backup,
// is refused as soon as it is typed, before a day is asked for; one that just fits is taken.
TEST_F(StartFile, ALocationTooLongForAFileNameIsRefusedAtOnce) {
  // 256 bytes; 255, whose backup "NAME.~1~" could never be made; 400 in UTF-8.
  const std::string tooLong[] = {std::string(252, 'a'), std::string(251, 'a'), std::string(200, '\xe3')};
  for (const std::string& location : tooLong) {
    auto run = session.run("13" + location + "\r" + date("1", "1", "1995"));
    EXPECT_NE(screenWith(run, "Nome da localidade longo demais para um nome de arquivo!"), "");
    EXPECT_EQ(screenWith(run, "Barra Espa"), "");
    EXPECT_EQ(screenWith(run, "Data:"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session.dir()), {}), 1);  // Config.agm only
  }
  const std::string fits(243, 'a');  // with ".agm" and ".~1~", 251 bytes
  auto run = session.run(startFile(fits) + date("1", "1", "1995") + kReadings + "S\r");
  EXPECT_EQ(session.readFile(fits + ".agm").size(), 343u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session.dir()), {}), 2);
}

}  // namespace
