// The climate report from the period on, in-process: questions, keys, layout details,
// the damaged-file message and the first counted date kept across reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "console/console.h"
#include "console/cp850.h"
#include "kit/screen_kit.h"
#include "report/climate_file_report.h"
#include "report/climate_fixture.h"
#include "report_screens/climate_report_dialog.h"
#include "report_screens/climate_report_state.h"
#include "report_screens/climate_report_screens.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

namespace report {
namespace {

using testsupport::FakeDevice;
using testsupport::screenRow;

// Runs in a scratch directory holding the small station file "Fazenda.agm", with the
// screen as the opening dialog leaves it: its lines in the work window.
class ClimateReportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    testing_support::writeBytes("Fazenda.agm", reportfixture::fileText(reportfixture::smallRecord()));
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // One run of the dialog from the period on, with `keys` as everything typed.
  void run(std::string_view keys) {
    device.type(keys);
    kit::showDialogFrame(con);
    kit::openWindow(con, kit::kWorkWindow);
    con.writeLine(" O nome do arquivo ...");
    state.station = records::StationName("Fazenda.agm", records::NameEncoding::cp850);
    screens::runClimateReport(con, state);
  }
  const console::Cell& cell(int column, int row) const { return con.screen().at(column, row); }
  std::string row(int r) const { return con.screen().rowText(r); }
  // Screen row `r` inside the frame (columns 3 to 78), trailing blanks trimmed, as UTF-8.
  std::string insideFrame(int r) const {
    std::string cp850;
    for (int c = 3; c <= 78; ++c) cp850 += static_cast<char>(cell(c, r).code);
    return console::cp850ToUtf8(cp850.substr(0, cp850.find_last_not_of(' ') + 1));
  }

  testing_support::TempDir dir_;
  std::filesystem::path previous_;
  FakeDevice device;
  console::Console con{device};
  screens::ClimateReportState state;
};

const std::string kBothYears = "1995\r" "1996\r" "S\r";

TEST_F(ClimateReportRun, CancellingAtEachQuestionDrawsNoReport) {
  const std::string cancels[] = {
      "\r",                   // empty start year
      "1\b\r",                // a backspace back to an empty field is empty too
      "-\r",                  // malformed start year
      "1995\r" "\r",          // empty end year
      "1995\r" "1996\r" "N\r",
      "1995\r" "1996\r" "nao\r",
  };
  for (const std::string& keys : cancels) {
    run(keys);
    EXPECT_EQ(device.keysLeft(), 0u) << keys;
    EXPECT_EQ(insideFrame(4), " As datas a serem digitadas devem estar cadastradas.") << keys;
    EXPECT_EQ(state.firstCountedDay, 0) << keys;  // nothing was read
  }
}

TEST_F(ClimateReportRun, PeriodQuestionsStandOnTheirRows) {
  EXPECT_THROW(run("1995\r" "1996\r"), console::InputExhausted);  // waits at the last question
  const std::string expected[] = {
      " As datas a serem digitadas devem estar cadastradas.",
      "",
      " Data para iniciar os cálculos.",
      "   ano 1995",
      "",
      " Data para finalizar os cálculos.",
      "   ano 1996",
      " Digite (S) - para continuar ou (N) - para voltar -->",
      "",
  };
  for (int r = 0; r < 9; ++r) EXPECT_EQ(insideFrame(4 + r), expected[r]) << "screen row " << 4 + r;
  EXPECT_DOUBLE_EQ(state.periodStartYear, 1995);
  EXPECT_DOUBLE_EQ(state.periodEndYear, 1996);
}

TEST_F(ClimateReportRun, AnyKeyLeavesTheFirstScreenAndOnlyEnterTheSecond) {
  // Esc and letters after the first key are echoed on the second screen, not obeyed.
  EXPECT_THROW(run(kBothYears + "q" + "\x1b" "ab"), console::InputExhausted);
  EXPECT_NE(row(3).find("EVAPOTRANSPIRA"), std::string::npos);
  EXPECT_EQ(row(23).substr(75), "ab");  // behind the prompt, the table untouched
}

TEST_F(ClimateReportRun, TheReportEndsOnEnterAfterTheFirstKey) {
  run(kBothYears + "x" + "abc\r");
  EXPECT_EQ(device.keysLeft(), 0u);
  // The first screen was shown while waiting for its key, the second while reading the line.
  EXPECT_TRUE(std::any_of(device.screens.begin(), device.screens.end(), [](const std::string& s) {
    return screenRow(s, 3).find("OU TOTAIS, Fazenda.agm") != std::string::npos;
  }));
  EXPECT_NE(screenRow(device.screens.back(), 3).find("EVAPOTRANSPIRA"), std::string::npos);
  // The end date is the last day counted, 31/12/1996: the file's last line, 1/1/1997, lies
  // outside the period, and its day and month with the period's year (1/1/1996) were a date
  // the report never ended on.
  EXPECT_EQ(row(5), "                 DATA INICIAL: 1/1/1995 DATA FINAL: 31/12/1996");
}

TEST_F(ClimateReportRun, ColoursOfTheFirstScreen) {
  EXPECT_THROW(run(kBothYears), console::InputExhausted);
  struct Probe {
    int column, row, colour;
    const char* what;
  };
  const Probe probes[] = {
      {15, 3, kit::kWhite, "title"},       {3, 4, kit::kGreen, "= rule"},
      {18, 5, kit::kGreen, "dates"},       {3, 6, kit::kGreen, "- rule"},
      {4, 7, kit::kGreen, "MES"},          {11, 7, kit::kGreen, "header"},
      {4, 8, kit::kGreen, "month label"},  {13, 8, kit::kWhite, "value"},
      {3, 20, kit::kGreen, "- rule"},      {4, 21, kit::kGreen, "M/T"},
      {13, 21, kit::kWhite, "yearly value"}, {3, 22, kit::kGreen, "= rule"},
      {5, 23, kit::kWhite, "prompt"},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(cell(p.column, p.row).text, p.colour) << p.what;
    EXPECT_EQ(cell(p.column, p.row).background, kit::kBlue) << p.what;
    EXPECT_NE(cell(p.column, p.row).code, ' ') << p.what;
  }
  EXPECT_EQ(cell(1, 1).background, 0);  // above the menu area nothing changed
}

TEST_F(ClimateReportRun, ColoursOfTheSecondScreen) {
  EXPECT_THROW(run(kBothYears + "x"), console::InputExhausted);
  EXPECT_EQ(cell(6, 3).text, kit::kWhite);   // title
  EXPECT_EQ(cell(13, 7).text, kit::kWhite);  // header
  EXPECT_EQ(cell(15, 8).text, kit::kWhite);  // TCA of January
  EXPECT_EQ(cell(4, 8).text, kit::kGreen);   // month labels stay
  EXPECT_EQ(cell(3, 20).text, kit::kGreen);  // the "-" rule drawn again
  EXPECT_EQ(cell(78, 20).text, kit::kGreen);
  EXPECT_EQ(cell(6, 23).text, kit::kWhite);  // prompt
}

TEST_F(ClimateReportRun, ADamagedFileGivesItsLineAndNoReport) {
  std::string text = reportfixture::fileText(reportfixture::smallRecord());
  text.replace(3 * (records::kStationLineWidth + 2), 17, "               xx");  // line 4, day
  testing_support::writeBytes("Fazenda.agm", text);
  state.firstCountedDay = 9;

  run(kBothYears + "q");
  EXPECT_EQ(device.keysLeft(), 0u);
  EXPECT_EQ(insideFrame(10), " Arquivo danificado: Fazenda.agm, linha 4: número inválido \"xx\"");
  EXPECT_EQ(insideFrame(12), " Pressione <Esc> para voltar ao menu");
  EXPECT_EQ(row(3).find("DADOS"), std::string::npos);
  EXPECT_EQ(state.firstCountedDay, 9);  // the remembered date is not touched
}

TEST_F(ClimateReportRun, APeriodWithoutLinesShowsTheDateOfTheLastReport) {
  run(kBothYears + "x\r");
  EXPECT_EQ(state.firstCountedDay, 1);
  EXPECT_EQ(state.firstCountedMonth, 1);

  testing_support::writeBytes(
      "Fazenda.agm", reportfixture::fileText({reportfixture::day(15, 2, 1995, std::vector<double>(14, 1))}));
  EXPECT_THROW(run("2001\r" "2002\r" "S\r"), console::InputExhausted);
  EXPECT_EQ(row(5), "                 DATA INICIAL: 1/1/2001 DATA FINAL: 15/2/2002");
  EXPECT_EQ(row(8), "   Jan    0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
  EXPECT_EQ(row(21), "   M/T    0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0");
  EXPECT_EQ(state.firstCountedDay, 1);
}

// The screens draw any table: wide values push their row right, long names wrap the title.
class ClimateScreens : public ::testing::Test {
 protected:
  FakeDevice device;
  console::Console con{device};
};

TEST_F(ClimateScreens, AWideValuePushesTheRestOfItsRow) {
  ClimateTable table;
  table.months[0].dryBulbTemp = 123456.78;
  table.months[0].precipitation = -5;
  table.months[1].etoPan = -10000;
  screens::drawMeteorologicalScreen(con, table, {"X", {1, 1}});
  EXPECT_EQ(con.screen().rowText(8), "   Jan123456.8     0.0     0.0     0.0     0.0     0.0     0.0     0.0    -5.0");
  screens::drawEvapotranspirationScreen(con, table, {"X", {1, 1}});
  EXPECT_EQ(con.screen().rowText(9), "   Fev  -10000.0          0.0            0.0            0.0           0.0");
}

TEST_F(ClimateScreens, ALongLocationWrapsInsideTheTitleRow) {
  const std::string name(40, 'L');
  screens::drawMeteorologicalScreen(con, {}, {name, {1, 1}});
  EXPECT_EQ(con.screen().rowText(3).substr(0, 4), "  LL");  // 53 + 40 > 77: the row scrolled
  EXPECT_EQ(con.screen().rowText(4).substr(2, 3), "===");  // and nothing below moved
}

}  // namespace
}  // namespace report
