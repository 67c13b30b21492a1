// "Arquiva Dados" run as the user would: the expected date, the questions and the appended lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialog_rows.h"
#include "entry_session.h"
#include "support/scripted_session.h"

using dialogrows::framed;
using entrysession::appendDays;
using entrysession::date;
using entrysession::kConfig;
using entrysession::kReadings;
using entrysession::screenWith;
using entrysession::storedLine;
using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

constexpr std::string_view kMessageA = " Data inválida pressione <Esc> para voltar!";
constexpr std::string_view kVotar = " Data inválida pressione <Esc> para votar!";

const std::string kLast31Dec1995 = storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9950000000E+03");

class AppendDays : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", std::string(kConfig)); }
  void store(const std::string& bytes) { session.writeFile("Rio.agm", bytes); }
  ScriptedSession session;
};

// A screen row holds `text` starting at screen column `column`.
bool holdsAt(const std::string& row, int column, std::string_view text) {
  std::size_t start = 0;
  for (int glyph = 1; glyph < column && start < row.size(); ++glyph) {
    ++start;  // past the first byte of this glyph and its continuation bytes
    while (start < row.size() && (static_cast<unsigned char>(row[start]) & 0xC0) == 0x80) ++start;
  }
  return row.compare(start, text.size(), text) == 0;
}

TEST_F(AppendDays, AppendsTheExpectedDayAndShowsItsScreens) {
  store(kLast31Dec1995);
  auto run = session.run(appendDays("Rio") + date("1", "1", "1996") + kReadings + "S\rN\r");
  EXPECT_TRUE(matchesGolden(screenWith(run, "Digite (S)"), "entry_screens", "append_open"));
  EXPECT_TRUE(matchesGolden(screenWith(run, "Vento : 10"), "entry_screens", "append_entry"));
  EXPECT_TRUE(matchesGolden(screenWith(run, "Deseja Continuar"), "entry_screens", "append_results"));
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu"));
  const std::string file = session.readFile("Rio.agm");
  ASSERT_EQ(file.size(), 2 * 343u);
  EXPECT_EQ(file.substr(0, 343), kLast31Dec1995);
  EXPECT_EQ(file.substr(343, 54), " 1.0000000000E+00  1.0000000000E+00  1.9960000000E+03 ");
  EXPECT_EQ(file.substr(343 + 10 * 18, 17), " 1.1500000000E+01");
}

TEST_F(AppendDays, OnlyTheExpectedDateIsTaken) {
  struct Case {
    std::string stored;
    const char *day, *month, *year;
    std::string_view refusal;  // empty: accepted
  };
  const Case cases[] = {
      {kLast31Dec1995, "1", "1", "1996", ""},
      {kLast31Dec1995, "1.0", "1", "1996", ""},
      {kLast31Dec1995, "2", "1", "1996", kVotar},
      {storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 9.4000000000E+01"), "1", "1", "95", ""},
      {storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 9.4000000000E+01"), "1", "1", "1995", kVotar},
      {storedLine(" 2.8000000000E+01", " 2.0000000000E+00", " 1.9960000000E+03"), "29", "2", "1996", ""},
      {storedLine(" 2.8000000000E+01", " 2.0000000000E+00", " 1.9960000000E+03"), "1", "3", "1996", kVotar},
      {storedLine(" 3.1000000000E+01", " 1.0000000000E+00", " 1.9960000000E+03"), "32", "1", "1996", kMessageA},
      {storedLine(" 3.1000000000E+01", " 4.0000000000E+00", " 1.9950000000E+03"), "31", "4", "1995", kMessageA},
      {kLast31Dec1995, "1", "1", "40000", kMessageA},
  };
  for (const Case& c : cases) {
    store(c.stored);
    auto run = session.run(appendDays("Rio") + date(c.day, c.month, c.year));
    const std::string label = std::string(c.day) + "/" + c.month + "/" + c.year;
    const std::string& last = run.lastScreen();
    if (c.refusal.empty()) {
      EXPECT_TRUE(holdsAt(screenRow(last, 9), 3, "   Temp. Bulbo Seco : ")) << label << "\n" << last;
    } else {
      EXPECT_TRUE(holdsAt(screenRow(last, 10), 3, c.refusal)) << label << "\n" << last;
      EXPECT_TRUE(holdsAt(screenRow(last, 12), 41, " A data esperada para cadastramento!")) << label;
    }
  }
}

TEST_F(AppendDays, RefusalsShowTheExpectedDateBox) {
  store(kLast31Dec1995);
  auto votar = session.run(appendDays("Rio") + date("2", "1", "1996"));
  EXPECT_TRUE(matchesGolden(votar.lastScreen(), "entry_screens", "append_votar"));
  store(storedLine(" 3.1000000000E+01", " 1.0000000000E+00", " 1.9960000000E+03"));
  auto invalid = session.run(appendDays("Rio") + date("32", "1", "1996"));
  EXPECT_TRUE(matchesGolden(invalid.lastScreen(), "entry_screens", "append_invalid_date"));
}

TEST_F(AppendDays, AnswersDecideWhatIsAppendedAndWhatFollows) {
  const std::string day1 = date("1", "1", "1996") + kReadings;
  const std::string day2 = date("2", "1", "1996") + kReadings;
  // S, S: appended, and the next cycle expects the following day.
  store(kLast31Dec1995);
  auto both = session.run(appendDays("Rio") + day1 + "S\rS\r" + day2 + "s\rn\r");
  EXPECT_EQ(session.readFile("Rio.agm").size(), 3 * 343u);
  // The second cycle shows the day just appended as the last stored date.
  const std::string second = screenWith(both, "      dia 2");
  EXPECT_TRUE(holdsAt(screenRow(second, 6), 47, "  dia 1 ")) << second;
  EXPECT_TRUE(holdsAt(screenRow(second, 7), 47, "  mês 1 ")) << second;
  EXPECT_TRUE(holdsAt(screenRow(second, 8), 47, "  ano 1996 ")) << second;
  EXPECT_TRUE(matchesGolden(both.lastScreen(), "app", "clima_menu"));
  // N, S: nothing appended, the same day expected again.
  store(kLast31Dec1995);
  auto skip = session.run(appendDays("Rio") + day1 + "N\rS\r" + day1 + "N\rN\r");
  EXPECT_EQ(session.readFile("Rio.agm"), kLast31Dec1995);
  EXPECT_TRUE(matchesGolden(skip.lastScreen(), "app", "clima_menu"));
  // S, N: appended, then the dialog ends.
  store(kLast31Dec1995);
  auto once = session.run(appendDays("Rio") + day1 + "S\rN\r");
  EXPECT_EQ(session.readFile("Rio.agm").size(), 2 * 343u);
  EXPECT_TRUE(matchesGolden(once.lastScreen(), "app", "clima_menu"));
}

TEST_F(AppendDays, TheContinueAnswerCarriesIntoInicia) {
  // "N" to the continue question here, then "x" to the save question of "Inicia Arquivo" ends it.
  store(kLast31Dec1995);
  auto run = session.run(appendDays("Rio") + date("1", "1", "1996") + kReadings + "N\rN\r" + "3Lago\r " +
                         date("1", "1", "1995") + kReadings + "x\r");
  EXPECT_FALSE(session.hasFile("Lago.agm"));
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu"));
}

TEST_F(AppendDays, OpeningDialogEndings) {
  auto missing = session.run(appendDays("Lago") + "x");
  EXPECT_TRUE(matchesGolden(screenWith(missing, "Arquivo inexistente"), "entry_screens", "append_missing"));
  EXPECT_TRUE(matchesGolden(missing.lastScreen(), "app", "clima_menu"));
  store(kLast31Dec1995);
  auto no = session.run("11Rio\rN\r");
  EXPECT_TRUE(matchesGolden(no.lastScreen(), "app", "clima_menu"));
  auto empty = session.run("11\r");
  EXPECT_TRUE(matchesGolden(empty.lastScreen(), "app", "clima_menu"));
  EXPECT_EQ(session.readFile("Rio.agm"), kLast31Dec1995);
}

TEST_F(AppendDays, FileProblemsAreNamed) {
  // A token that is not a number: the file and the line, no expected date from it.
  store(kLast31Dec1995 + "1 x 1996\r\n");
  auto damaged = session.run(appendDays("Rio") + "x");
  EXPECT_EQ(screenRow(screenWith(damaged, "danificado"), 10),
            framed(" Arquivo danificado: Rio.agm, linha 2: número inválido \"x\""));
  EXPECT_TRUE(matchesGolden(damaged.lastScreen(), "app", "clima_menu"));
  // A directory of the name: it exists but cannot be read.
  std::filesystem::create_directory(session.dir() / "Pasta.agm");
  auto folder = session.run(appendDays("Pasta") + "x");
  // The reason comes from the system, in its language.
  EXPECT_TRUE(holdsAt(screenRow(screenWith(folder, "possível ler"), 10), 3, " Näo foi possível ler Pasta.agm: "));
}

TEST_F(AppendDays, ConfigurationAndDayRefusals) {
  store(kLast31Dec1995);
  std::filesystem::remove(session.dir() / "Config.agm");
  auto missing = session.run(appendDays("Rio") + "x");
  EXPECT_EQ(screenRow(screenWith(missing, "inexistente"), 14),
            framed(" Configuraçäo Config.agm inexistente pressione <Esc> para voltar!"));
  EXPECT_TRUE(matchesGolden(missing.lastScreen(), "app", "clima_menu"));
  // A day without result (a dry bulb of 35 with a wet bulb of 12): refused, nothing appended.
  session.writeFile("Config.agm", std::string(kConfig));
  auto dry = session.run(appendDays("Rio") + date("1", "1", "1996") + "35\r12\r30\r18\r8\r0\r5\r10\r" + "x");
  EXPECT_TRUE(holdsAt(screenRow(screenWith(dry, "verifique"), 19), 3,
                      " Cálculo impossível, verifique as leituras pressione <Esc> para voltar!"));
  EXPECT_EQ(session.readFile("Rio.agm"), kLast31Dec1995);
}

TEST_F(AppendDays, AKeyThatDismissesAMessageSelectsNothing) {
  store(kLast31Dec1995);
  auto run = session.run(appendDays("Rio") + date("2", "1", "1996") + "1" "4");
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "main_menu"));
}

}  // namespace

namespace {

// Blank lines and NUL bytes behind the last day, as an editor leaves them, are no day: the
// dialog expects the day after the last one and writes it over them.
TEST_F(AppendDays, BlanksAndNulBytesBehindTheLastDayAreNoDay) {
  const std::string ends[] = {"\r\n\r\n", std::string(20, '\0'), std::string("\r\n\0\0\x1a\r\n", 7)};
  for (const std::string& end : ends) {
    store(kLast31Dec1995 + end);
    auto run = session.run(appendDays("Rio") + date("1", "1", "1996") + kReadings + "S\rN\r");
    const std::string entry = screenWith(run, "ultima data catalogada");
    EXPECT_TRUE(holdsAt(screenRow(entry, 6), 47, "  dia 31")) << entry;
    EXPECT_EQ(screenWith(run, "votar!"), "");
    const std::string file = session.readFile("Rio.agm");
    ASSERT_EQ(file.size(), 2 * 343u) << testing::PrintToString(end);
    EXPECT_EQ(file.substr(0, 343), kLast31Dec1995);
  }
}

// Days behind a Ctrl-Z are never read: the expected date says so, so that the user is not
// sent to look for the wrong day.
TEST_F(AppendDays, TheExpectedDateNamesAHiddenPartOfTheFile) {
  const std::string hidden = storedLine(" 1.0000000000E+00", " 1.0000000000E+00", " 1.9960000000E+03");
  store(kLast31Dec1995 + "\x1a" + hidden);
  auto run = session.run(appendDays("Rio") + date("2", "1", "1996") + "x");
  const std::string refused = screenWith(run, "votar!");
  ASSERT_NE(refused, "");
  EXPECT_TRUE(holdsAt(screenRow(refused, 14), 51, "   dia 1")) << refused;
  EXPECT_TRUE(holdsAt(screenRow(refused, 18), 51, " Há um Ctrl-Z antes do fim")) << refused;
  EXPECT_TRUE(holdsAt(screenRow(refused, 19), 51, " do arquivo: os dias depois")) << refused;
  EXPECT_TRUE(holdsAt(screenRow(refused, 20), 51, " dele näo säo lidos.")) << refused;
  EXPECT_EQ(session.readFile("Rio.agm"), kLast31Dec1995 + "\x1a" + hidden);
}

}  // namespace
