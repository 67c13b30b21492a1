// The report drawn in-process: colours, the untouched rows, the title line cut
// at the screen's edge, and the key that ends it left pending.
#include <gtest/gtest.h>

#include <string>

#include "balance_screens/balance_report.h"
#include "balance_screens/balance_state.h"
#include "console/console.h"
#include "console/cp850.h"
#include "kit/screen_kit.h"
#include "support/fake_device.h"
#include "support/holes_fixture.h"
#include "support/scripted_session.h"

namespace balance {
namespace {

struct ReportFixture : ::testing::Test {
  testsupport::FakeDevice device{"x"};
  console::Console con{device};
  screens::BalanceState state;
  BalanceRun run;

  void SetUp() override {
    state.balanceMode = 1;
    state.etoMethod = 2;
    state.station = records::StationName("teste.agm", records::NameEncoding::cp850);
    run.monthlyEto.fill(100);
    run.monthlyPpt.fill(74.1);
    run.table = computeBalance(run.monthlyEto, run.monthlyPpt);
  }
  const console::Cell& cell(int column, int row) const { return con.screen().at(column, row); }
};

TEST_F(ReportFixture, HeadingsAreGreenNumbersWhiteAllOnBlueAndTheOuterRowsStay) {
  screens::showBalanceReport(con, state, run);
  const struct {
    int column, row, colour;
  } cells[] = {
      {11, 3, kit::kWhite},   // title line
      {3, 4, kit::kGreen},    // "=" line
      {10, 5, kit::kGreen},   // dates heading
      {4, 7, kit::kGreen},    // " MÊS "
      {11, 7, kit::kGreen},   // "    ETo"
      {4, 8, kit::kGreen},    // " Jan "
      {13, 8, kit::kWhite},   // January ETo
      {77, 19, kit::kWhite},  // December surplus
      {3, 20, kit::kGreen},   // "-" line
      {13, 21, kit::kWhite},  // total ETo
      {7, 23, kit::kWhite},   // key prompt
  };
  for (const auto& c : cells) {
    EXPECT_EQ(cell(c.column, c.row).text, c.colour) << c.column << "," << c.row;
  }
  for (int row = 3; row <= 23; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(cell(column, row).background, kit::kBlue);
  for (int row : {1, 2, 24, 25})
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(cell(column, row), console::Cell{}) << row;
  // No total under the three storage columns, and the separator runs under them.
  EXPECT_EQ(con.screen().rowText(21).substr(30, 25), std::string(25, ' '));
  EXPECT_EQ(con.screen().rowText(20), "  " + std::string(76, '-'));
}

TEST_F(ReportFixture, ALongLocationIsCutAtColumn79AndTheRestStaysInPlace) {
  const std::string title = console::cp("        Dados da ETo calculados pela fórmula: Tanque Classe A, ");
  for (std::size_t extra : {77 - title.size() - 4, 77 - title.size() - 4 + 1, std::size_t{200}}) {
    testsupport::FakeDevice cutDevice("x");
    console::Console cutCon(cutDevice);
    // Ends exactly at column 79, or would reach column 80, or far beyond.
    state.station = records::StationName(std::string(extra, 'L') + ".agm", records::NameEncoding::cp850);
    screens::showBalanceReport(cutCon, state, run);
    const std::string shown = (title + state.station.shown()).substr(0, 77);
    EXPECT_EQ(cutCon.screen().rowText(3), "  " + console::cp850ToUtf8(shown)) << extra;
    EXPECT_EQ(cutCon.screen().at(80, 3).code, ' ');
    EXPECT_EQ(cutCon.screen().rowText(4), "  " + std::string(76, '=')) << extra;
  }
}

TEST_F(ReportFixture, LabelsEveryMethodAndLeavesTheKeyPending) {
  const char* labels[] = {"Penman", "Tanque Classe A", "Radiaçäo Solar", "Hargreaves", "Linacre"};
  for (int method = 1; method <= 5; ++method) {
    EXPECT_EQ(eto::methodLabel(static_cast<eto::EtoMethod>(method)), labels[method - 1]);
    EXPECT_LE(console::cp(labels[method - 1]).size(), 15u);
  }
  screens::showBalanceReport(con, state, run);
  EXPECT_EQ(device.keysLeft(), 0u);
  EXPECT_EQ(con.readKey(), 'x');  // still there for the step menu to discard
}

TEST_F(ReportFixture, ParcialHeadsWithTheTypedDatesGeralWithTheFileDates) {
  run.means.firstRecordDate = {1, 3, 1990};
  run.means.lastRecordDate = {28, 2, 1991};
  state.periodStartDay = 5;
  state.periodStartMonth = 6;
  state.periodStartYear = 1992;
  state.periodEndDay = 7;
  state.periodEndMonth = 8;
  state.periodEndYear = 1993;
  const std::string heading = "         BALANÇO HÍDRICO - DATA INICIAL: ";
  screens::showBalanceReport(con, state, run);
  EXPECT_EQ(con.screen().rowText(5), heading + "1/3/1990 DATA FINAL: 28/2/1991");
  state.balanceMode = 2;
  device.type("x");
  screens::showBalanceReport(con, state, run);
  EXPECT_EQ(con.screen().rowText(5), heading + "5/6/1992 DATA FINAL: 7/8/1993");
}

}  // namespace
}  // namespace balance

namespace balance {
namespace {

// A record with holes: the values by the month rule and the note in the lower rule line.
TEST(BalanceReportHoles, TheScreenFollowsTheRuleAndSaysSo) {
  std::vector<records::DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &records::DailyRecord::precipitation, 1996, 4, 30, 30);
  testsupport::markMissing(days, &records::DailyRecord::etoPan, 1995, 8, 1, 2);
  MonthlyAccumulator accumulator(BalanceMode::whole, eto::EtoMethod::pan, {});
  for (const records::DailyRecord& r : days) accumulator.add(r);
  const BalanceRun run = balanceOfMeans(accumulator.finish());
  ASSERT_EQ(run.status, BalanceRunStatus::ok);

  testsupport::FakeDevice device{"x"};
  console::Console con{device};
  screens::BalanceState state;
  state.balanceMode = 1;
  state.etoMethod = 2;
  state.station = records::StationName("teste.agm", records::NameEncoding::cp850);
  screens::showBalanceReport(con, state, run);
  EXPECT_TRUE(testsupport::matchesGolden(con.screen().text(), "balance_screens", "report_holes"));
}

}  // namespace
}  // namespace balance
