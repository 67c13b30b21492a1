// The water balance from the main menu: its three menus, the period entry, the
// report and the messages, run as the user would.
#include <gtest/gtest.h>

#include <string>

#include "balance/station_fixture.h"
#include "support/scripted_session.h"

using testsupport::ScriptedSession;
using testsupport::matchesGolden;

namespace {

constexpr int kInputExhausted = 3;

// Main menu "4. Balanço Hídrico", then mode, method and "1. Mensal".
std::string toStepMenu(char mode, char method) { return std::string("4") + mode + method; }
// "1. Mensal" and the opening dialog for the sample station, confirmed.
const std::string kOpenTeste = "1" "Teste\r" "S\r";
// From the step menu back out of the program.
const std::string kLeave = "2" "6" "3" "5";

std::string typed(const std::string& start, const std::string& end) { return start + end; }
std::string date(int d, int m, int y) {
  return std::to_string(d) + "\r" + std::to_string(m) + "\r" + std::to_string(y) + "\r";
}

// The index of the last screen that holds `text`, or -1.
int lastScreenWith(const testsupport::SessionResult& run, const std::string& text) {
  for (int i = static_cast<int>(run.screens.size()) - 1; i >= 0; --i)
    if (run.screens[i].find(text) != std::string::npos) return i;
  return -1;
}

// A row inside the outer frame with `text` (ASCII or two-byte accents allowed)
// starting at screen `column`.
std::string framedRow(int column, const std::string& text) {
  int width = 0;  // screen cells of the UTF-8 text
  for (unsigned char c : text) width += (c & 0xC0) != 0x80;
  return " ║" + std::string(column - 3, ' ') + text + std::string(78 - (column - 1) - width, ' ') + "║";
}

constexpr const char* kReportPrompt = "Pressione a tecla <Print Screen>";

TEST(BalanceMenus, EachSairReturnsOneMenuUpAndOtherKeysAreIgnored) {
  ScriptedSession session;
  auto run = session.run("4" "0" "4" "9" "a" "\r" "1"   // mode menu: only 1 to 3 taken
                         "0" "7" "x" + testsupport::kF1 + "1"  // method menu: only 1 to 6
                         "3" "0" "a" "9" "2"                   // step menu: only 1 and 2
                         "6" "3" "5");
  EXPECT_EQ(run.exitStatus, 0);
  ASSERT_EQ(run.screens.size(), 8u);
  EXPECT_TRUE(matchesGolden(run.screens[0], "app", "main_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[1], "balance_screens", "mode_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[2], "balance_screens", "method_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[3], "balance_screens", "step_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[4], "balance_screens", "method_menu"));  // "2. Sair"
  EXPECT_TRUE(matchesGolden(run.screens[5], "balance_screens", "mode_menu"));    // "6. Sair"
  EXPECT_TRUE(matchesGolden(run.screens[6], "app", "main_menu"));      // "3. Sair"
  EXPECT_TRUE(matchesGolden(run.screens[7], "app", "closing_screen"));
}

TEST(BalanceMenus, EveryModeAndMethodLeadsToTheStepMenu) {
  for (char mode : {'1', '2'}) {
    for (char method = '1'; method <= '5'; ++method) {
      ScriptedSession session;
      auto run = session.run(toStepMenu(mode, method));
      EXPECT_EQ(run.exitStatus, kInputExhausted);
      EXPECT_TRUE(matchesGolden(run.lastScreen(), "balance_screens", "step_menu")) << mode << method;
    }
  }
}

TEST(BalanceReport, GeralShowsTheWholeFileWithTheRadiationEto) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  auto run = session.run(toStepMenu('1', '3') + kOpenTeste + "x" + kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  const int report = lastScreenWith(run, kReportPrompt);
  ASSERT_GE(report, 0);
  EXPECT_TRUE(matchesGolden(run.screens[report], "balance_screens", "report_geral"));
  // The water balance asks its question without the accent.
  EXPECT_GE(lastScreenWith(run, "Tem certeza que este arquivo ja foi iniciado?"), 0);
}

TEST(BalanceReport, ParcialShowsTheTypedDatesAndCountsWholeYears) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  // Dates inside 1991 that are no first or last line: every line of 1991 counts, one year.
  auto run = session.run(toStepMenu('2', '2') + kOpenTeste + typed(date(15, 3, 1991), date(31, 10, 1991)) + "x" +
                         kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  const int report = lastScreenWith(run, kReportPrompt);
  ASSERT_GE(report, 0);
  EXPECT_TRUE(matchesGolden(run.screens[report], "balance_screens", "report_parcial"));
}

TEST(BalanceReport, TheKeyThatEndsItDoesNotChooseInTheStepMenu) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  // "1" ends the report; were it read by the step menu, a second balance would start.
  auto run = session.run(toStepMenu('1', '1') + kOpenTeste + "1" + kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  const int report = lastScreenWith(run, kReportPrompt);
  ASSERT_GE(report, 0);
  ASSERT_EQ(run.screens.size(), static_cast<std::size_t>(report) + 6);
  EXPECT_TRUE(matchesGolden(run.screens[report + 1], "balance_screens", "step_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[report + 2], "balance_screens", "method_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[report + 3], "balance_screens", "mode_menu"));
  EXPECT_TRUE(matchesGolden(run.screens[report + 4], "app", "main_menu"));
}

TEST(BalanceReport, SeveralRunsFollowEachOtherFromTheStepMenu) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  auto run = session.run(toStepMenu('1', '3') + kOpenTeste + "x" + kOpenTeste + "x" + kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  int reports = 0;
  for (const std::string& screen : run.screens)
    if (screen.find(kReportPrompt) != std::string::npos) {
      ++reports;
      EXPECT_TRUE(matchesGolden(screen, "balance_screens", "report_geral"));  // nothing carried over
    }
  EXPECT_EQ(reports, 2);
}

TEST(PeriodEntry, ShowsItsPromptsAsTheDatesAreTyped) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  auto run = session.run(toStepMenu('2', '1') + kOpenTeste + "15\r" "3\r" "1991\r" "31\r" "10\r" "19");
  EXPECT_EQ(run.exitStatus, kInputExhausted);
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "balance_screens", "period_entry"));
}

TEST(PeriodEntry, ARefusedFieldAbandonsTheBalanceBackToTheStepMenu) {
  const std::string refusals[] = {
      "\r",                                     // empty start day
      "1\r" "\r",                               // empty start month
      "1\r" "1\r" "\r",                         // empty start year
      "1\r" "1\r" "1991\r" "\r",                // empty end day
      "1\r" "1\r" "1991\r" "31\r" "\r",         // empty end month
      "1\r" "1\r" "1991\r" "31\r" "12\r" "\r",  // empty end year
      "1\r" "1.2.3\r",                          // no number
      "1\r" "1\r" "1991\r" "--\r",              // no number
  };
  for (const std::string& keys : refusals) {
    ScriptedSession session;
    session.writeFile("Teste.agm", balancetest::twoYears());
    auto run = session.run(toStepMenu('2', '1') + kOpenTeste + keys + kLeave);
    EXPECT_EQ(run.exitStatus, 0) << keys;
    EXPECT_EQ(lastScreenWith(run, kReportPrompt), -1) << keys;
    ASSERT_GE(run.screens.size(), 5u);
    EXPECT_TRUE(matchesGolden(run.screens[run.screens.size() - 5], "balance_screens", "step_menu")) << keys;
  }
}

TEST(BalanceMessages, NoYearInThePeriodIsSaidAndNothingIsDivided) {
  ScriptedSession session;
  session.writeFile("Teste.agm", balancetest::twoYears());
  // Two years whose first lines, 1 January, fail the start day 15: the count stays at zero.
  auto run = session.run(toStepMenu('2', '1') + kOpenTeste + typed(date(15, 3, 1991), date(31, 10, 1992)) + "1" +
                         kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(lastScreenWith(run, kReportPrompt), -1);
  ASSERT_GE(run.screens.size(), 6u);
  const std::size_t message = run.screens.size() - 6;
  EXPECT_TRUE(matchesGolden(run.screens[message], "balance_screens", "no_years_message"));
  EXPECT_TRUE(matchesGolden(run.screens[message + 1], "balance_screens", "step_menu"));  // the key was discarded
}

TEST(BalanceMessages, ADamagedFileIsNamedWithItsLine) {
  ScriptedSession session;
  std::string bytes = balancetest::stationDays({1, 1, 1990}, {2, 1, 1990});
  bytes += "3 1 1990 20.0 x\r\n";
  bytes += balancetest::stationDays({4, 1, 1990}, {31, 1, 1990});
  session.writeFile("Teste.agm", bytes);
  auto run = session.run(toStepMenu('1', '1') + kOpenTeste + "1" + kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(lastScreenWith(run, kReportPrompt), -1);
  ASSERT_GE(run.screens.size(), 6u);
  const std::size_t message = run.screens.size() - 6;
  EXPECT_TRUE(matchesGolden(run.screens[message], "balance_screens", "damaged_file_message"));
  EXPECT_TRUE(matchesGolden(run.screens[message + 1], "balance_screens", "step_menu"));
}

TEST(BalanceMessages, AStationNameThatIsADirectoryIsRefusedBeforeThePeriod) {
  ScriptedSession session;
  std::filesystem::create_directory(session.dir() / "Pasta.agm");
  auto run = session.run(toStepMenu('2', '1') + "1" "Pasta\r" "S\r" "1" + kLeave);
  EXPECT_EQ(run.exitStatus, 0);
  ASSERT_GE(run.screens.size(), 6u);
  const std::string& message = run.screens[run.screens.size() - 6];
  EXPECT_EQ(testsupport::screenRow(message, 10), framedRow(20, "Erro na leitura do arquivo de dados !"));
  EXPECT_EQ(testsupport::screenRow(message, 12), framedRow(4, "Pasta.agm: é um diretório"));
  EXPECT_TRUE(matchesGolden(run.screens[run.screens.size() - 5], "balance_screens", "step_menu"));
}

}  // namespace
