// The days of an import placed one after another: the day the file expects, the gaps
// --fill-gaps stores as days not observed, the dates refused, and --replace's placement
// onto, before and after the stored days.
#include "importing/imported_days.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <variant>
#include <vector>

#include "importing/replacing_rows.h"
#include "records/station_editor.h"
#include "records/station_file.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

using importing::DatedLine;
using importing::ImportedDays;
using importing::ImportProblem;
using importing::ObservedDay;

// A plausible day typed: dry and wet bulb, extremes, sunshine, pan, rain, wind.
ObservedDay typedDay(long line, double day, double month, double year) {
  return ObservedDay{line, {day, month, year}, {25, 20, 30, 18, 8, 5, 0, 100}};
}

std::vector<DatedLine> linesOf(std::variant<std::vector<DatedLine>, ImportProblem> placed) {
  if (auto* problem = std::get_if<ImportProblem>(&placed)) ADD_FAILURE() << problem->reason;
  auto* lines = std::get_if<std::vector<DatedLine>>(&placed);
  return lines ? *lines : std::vector<DatedLine>{};
}

ImportProblem problemOf(std::variant<std::vector<DatedLine>, ImportProblem> placed) {
  auto* problem = std::get_if<ImportProblem>(&placed);
  EXPECT_NE(problem, nullptr);
  return problem ? *problem : ImportProblem{};
}

TEST(ImportedDays, TakesTheExpectedDayAndRefusesAnyOther) {
  ImportedDays days(testsupport::fixtureSite());
  const std::vector<DatedLine> first = linesOf(days.place(typedDay(2, 31, 12, 1994), std::nullopt));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].date, (records::Date{31, 12, 1994}));
  EXPECT_EQ(first[0].line.size(), records::kStationLineWidth + 2);
  const ImportProblem skipped = problemOf(days.place(typedDay(3, 2, 1, 1995), records::Date{1, 1, 1995}));
  EXPECT_EQ(skipped.line, 3);
  EXPECT_EQ(skipped.column, 1);
  EXPECT_NE(skipped.reason.find("--fill-gaps"), std::string::npos) << skipped.reason;
  const ImportProblem earlier = problemOf(days.place(typedDay(4, 30, 12, 1994), records::Date{1, 1, 1995}));
  EXPECT_EQ(earlier.reason.find("--fill-gaps"), std::string::npos) << earlier.reason;
  EXPECT_EQ(days.count(), 1);
}

TEST(ImportedDays, FillsAGapWithDaysNotObservedAndCountsItsRun) {
  ImportedDays days(testsupport::fixtureSite(), {true, eto::ImplausibleReadings::refuse});
  const std::vector<DatedLine> lines = linesOf(days.place(typedDay(2, 4, 1, 1995), records::Date{1, 1, 1995}));
  ASSERT_EQ(lines.size(), 4u);
  std::string scratch;
  EXPECT_TRUE(lines[0].line.empty());  // made from its date when written
  EXPECT_EQ(std::string(importing::stationLineOf(lines[0], scratch)),
            *records::formatStationLine(records::missingDay({1, 1, 1995})));
  EXPECT_EQ(lines[2].date, (records::Date{3, 1, 1995}));
  EXPECT_FALSE(lines[3].line.empty());
  EXPECT_EQ(days.count(), 4);
  EXPECT_EQ(days.filledDays(), 3);
  ASSERT_EQ(days.filledRuns().size(), 1u);
  EXPECT_EQ(days.filledRuns()[0].last, (records::Date{3, 1, 1995}));
  // A year typed wrong would fill more than fifty years: refused, nothing counted.
  const ImportProblem century = problemOf(days.place(typedDay(3, 5, 1, 2095), records::Date{5, 1, 1995}));
  EXPECT_NE(century.reason.find("cinquenta anos"), std::string::npos) << century.reason;
  EXPECT_EQ(days.count(), 4);
}

TEST(ImportedDays, ChecksDatesAgainstTheMonthAndTheYearsOfTheFile) {
  ImportedDays days(testsupport::fixtureSite());
  EXPECT_FALSE(days.check(typedDay(2, 28, 2, 1995)).has_value());
  const std::optional<ImportProblem> beyond = days.check(typedDay(3, 32, 1, 1995));
  ASSERT_TRUE(beyond.has_value());
  EXPECT_EQ(beyond->column, 1);
  const std::optional<ImportProblem> twoDigits = days.check(typedDay(4, 1, 3, 95));
  ASSERT_TRUE(twoDigits.has_value());
  EXPECT_NE(twoDigits->reason.find("dois dígitos"), std::string::npos);
}

TEST(ImportedDays, ARefusedDayCarriesTheRefusalAtItsReadingsColumn) {
  ImportedDays days(testsupport::fixtureSite());
  ObservedDay wetAboveDry = typedDay(5, 1, 1, 1995);
  wetAboveDry.readings[1] = 27;
  const ImportProblem refused = problemOf(days.place(wetAboveDry, std::nullopt));
  ASSERT_TRUE(refused.refusal.has_value());
  EXPECT_EQ(refused.refusal->kind, eto::RefusalKind::implausible);
  EXPECT_EQ(refused.column, importing::readingColumn(static_cast<std::size_t>(refused.refusal->broken.front().reading)));

  ImportedDays lenient(testsupport::fixtureSite(), {false, eto::ImplausibleReadings::makeMissing});
  EXPECT_EQ(linesOf(lenient.place(wetAboveDry, std::nullopt)).size(), 1u);
  ASSERT_FALSE(lenient.madeMissing().empty());
  EXPECT_EQ(lenient.madeMissing().front().line, 5);
}

class ReplacingRowsInAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    testing_support::writeBytes("EST.agm", testsupport::fixtureStationFile(5));  // 28/12/1994 to 1/1/1995
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous), 0); }
  testing_support::TempDir dir;
  char previous[4096] = {};
};

TEST_F(ReplacingRowsInAFile, PlacesRowsOntoBeforeAndAfterTheStoredDays) {
  records::StationEditor editor("EST.agm");
  ASSERT_TRUE(editor.status().ok);
  ImportedDays days(testsupport::fixtureSite());
  importing::ReplacingRows rows(editor, days, false);
  EXPECT_FALSE(rows.take(typedDay(2, 27, 12, 1994)).has_value());
  EXPECT_FALSE(rows.take(typedDay(3, 30, 12, 1994)).has_value());
  EXPECT_FALSE(rows.take(typedDay(4, 2, 1, 1995)).has_value());
  // Each date once, in calendar order.
  const std::optional<ImportProblem> again = rows.take(typedDay(5, 2, 1, 1995));
  ASSERT_TRUE(again.has_value());
  EXPECT_NE(again->reason.find("repetida"), std::string::npos);
  EXPECT_FALSE(rows.finish().has_value());
  EXPECT_EQ(rows.before(), 1);
  EXPECT_EQ(rows.replaced() + rows.unchanged(), 1);
  EXPECT_EQ(rows.appended(), 1);
  EXPECT_TRUE(editor.changesFile());
}

TEST_F(ReplacingRowsInAFile, OlderDaysMustReachTheFirstStoredOne) {
  records::StationEditor editor("EST.agm");
  ASSERT_TRUE(editor.status().ok);
  ImportedDays days(testsupport::fixtureSite());
  importing::ReplacingRows rows(editor, days, false);
  EXPECT_FALSE(rows.take(typedDay(7, 20, 12, 1994)).has_value());
  const std::optional<ImportProblem> gap = rows.finish();
  ASSERT_TRUE(gap.has_value());
  EXPECT_EQ(gap->line, 7);
  EXPECT_NE(gap->reason.find("véspera"), std::string::npos) << gap->reason;
}

}  // namespace
