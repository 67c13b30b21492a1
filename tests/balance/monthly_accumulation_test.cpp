// Monthly means and year counts of the water balance over generated station files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "balance/monthly_accumulation.h"
#include "records/date.h"

namespace balance {
namespace {

using records::DailyRecord;
using Fill = std::function<void(DailyRecord&)>;

// Every ETo field distinct, so a wrong field shows; Penman is the one used below.
void standardDay(DailyRecord& r) {
  r.etoPenman = 2;
  r.etoPan = 5;
  r.etoRadiation = 7;
  r.etoHargreaves = 11;
  r.etoLinacre = 13;
  r.precipitation = 3;
}

// One line per day from one date to another, both included.
std::vector<DailyRecord> days(records::Date from, records::Date to, const Fill& fill = standardDay) {
  std::vector<DailyRecord> out;
  int d = static_cast<int>(from.day), m = static_cast<int>(from.month), y = static_cast<int>(from.year);
  while (true) {
    DailyRecord r;
    r.day = d;
    r.month = m;
    r.year = y;
    fill(r);
    out.push_back(r);
    if (d == to.day && m == to.month && y == to.year) return out;
    if (++d > records::daysInMonth(m, y)) {
      d = 1;
      if (++m > 12) m = 1, ++y;
    }
  }
}

std::vector<DailyRecord> operator+(std::vector<DailyRecord> a, const std::vector<DailyRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

MonthlyMeans run(BalanceMode mode, BalancePeriod period, const std::vector<DailyRecord>& file,
                 eto::EtoMethod method = eto::EtoMethod::penman) {
  MonthlyAccumulator acc(mode, method, period);
  for (const DailyRecord& r : file) acc.add(r);
  return acc.finish();
}

// ETo of a line equals its year minus 1989, so each year's share is visible in a mean.
void etoByYear(DailyRecord& r) {
  standardDay(r);
  r.etoPenman = r.year - 1989;
}

const std::vector<DailyRecord> kFile1990To1993 = days({1, 1, 1990}, {31, 12, 1993}, etoByYear);

struct YearCountCase {
  const char* name;
  BalanceMode mode;
  BalancePeriod period;
  std::vector<DailyRecord> file;
  int yearCount;
  double januaryEto;  // mean Penman ETo of January
  double marchEto;
};

const YearCountCase kYearCountCases[] = {
    // Each month occurs once, yet both calendar years count: every mean is half the total.
    {"WholeAcrossNewYear", BalanceMode::whole, {}, days({1, 3, 1990}, {28, 2, 1991}), 2, 31.0,
     31.0},
    // +1 at the first lines of 1991 and 1992; 1990 and 1993 are not added.
    {"PeriodOfTwoWholeYears", BalanceMode::period, {{1, 1, 1991}, {31, 12, 1992}},
     kFile1990To1993, 2, 31 * (2 + 3) / 2.0, 31 * (2 + 3) / 2.0},
    // Only the rule after the last line counts; every day of 1991 is added.
    {"PeriodInsideOneYear", BalanceMode::period, {{15, 3, 1991}, {31, 10, 1991}},
     kFile1990To1993, 1, 31 * 2, 31 * 2},
    // The start date is the first line: that year counts; 1 January fails month >= 3.
    {"PeriodStartingOnTheFirstLine", BalanceMode::period, {{1, 3, 1990}, {28, 2, 1991}},
     days({1, 3, 1990}, {28, 2, 1991}), 1, 62.0, 62.0},
    // Years going back and forth: every change flushes and counts.
    {"WholeWithYearsBackAndForth", BalanceMode::whole, {},
     days({1, 1, 1990}, {31, 1, 1990}) + days({1, 1, 1991}, {31, 1, 1991}) +
         days({1, 3, 1990}, {31, 3, 1990}),
     3, 2 * 62 / 3.0, 62 / 3.0},
};

void PrintTo(const YearCountCase& c, std::ostream* os) { *os << c.name; }

class YearCountTest : public testing::TestWithParam<YearCountCase> {};

TEST_P(YearCountTest, CountsYearsAndAveragesTheMonths) {
  const YearCountCase& c = GetParam();
  const MonthlyMeans means = run(c.mode, c.period, c.file);
  EXPECT_EQ(means.status, MeansStatus::ok);
  EXPECT_EQ(means.yearCount, c.yearCount);
  EXPECT_DOUBLE_EQ(means.monthlyEto[0], c.januaryEto);
  EXPECT_DOUBLE_EQ(means.monthlyEto[2], c.marchEto);
  EXPECT_EQ(means.recordCount, static_cast<int>(c.file.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, YearCountTest, testing::ValuesIn(kYearCountCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MonthlyAccumulation, WholeFileKeepsItsFirstAndLastDates) {
  const MonthlyMeans means = run(BalanceMode::whole, {}, days({1, 3, 1990}, {28, 2, 1991}));
  EXPECT_EQ(means.firstRecordDate.day, 1);
  EXPECT_EQ(means.firstRecordDate.month, 3);
  EXPECT_EQ(means.firstRecordDate.year, 1990);
  EXPECT_EQ(means.lastRecordDate.day, 28);
  EXPECT_EQ(means.lastRecordDate.month, 2);
  EXPECT_EQ(means.lastRecordDate.year, 1991);
  EXPECT_DOUBLE_EQ(means.monthlyPpt[1], 28 * 3 / 2.0);
}

TEST(MonthlyAccumulation, EachMethodUsesItsOwnStoredEto) {
  const struct {
    eto::EtoMethod method;
    double dailyEto;
  } cases[] = {{eto::EtoMethod::penman, 2}, {eto::EtoMethod::pan, 5}, {eto::EtoMethod::radiation, 7},
               {eto::EtoMethod::hargreaves, 11}, {eto::EtoMethod::linacre, 13}};
  const std::vector<DailyRecord> file = days({1, 1, 1995}, {31, 1, 1995});
  for (const auto& c : cases) {
    const MonthlyMeans means = run(BalanceMode::whole, {}, file, c.method);
    EXPECT_DOUBLE_EQ(means.monthlyEto[0], 31 * c.dailyEto) << static_cast<int>(c.method);
  }
}

TEST(MonthlyAccumulation, NoYearCountedIsReportedWithoutDividing) {
  // A two-year period whose start day is above 1 and is not the first line counts nothing.
  const MonthlyMeans means =
      run(BalanceMode::period, {{5, 5, 1991}, {31, 12, 1992}}, kFile1990To1993);
  EXPECT_EQ(means.status, MeansStatus::noYears);
  EXPECT_EQ(means.yearCount, 0);
  for (std::size_t m = 0; m < kMonths; ++m) {
    EXPECT_EQ(means.monthlyEto[m], 0);
    EXPECT_EQ(means.monthlyPpt[m], 0);
  }
}

TEST(MonthlyAccumulation, RainOfAMonthWithoutEtoWaitsForAYearWithEto) {
  const Fill rainOnly = [](DailyRecord& r) { r.precipitation = 10; };
  const Fill both = [](DailyRecord& r) { r.precipitation = 2, r.etoPenman = 1; };
  // January 1990 has rain but no ETo; January 1991 has both; February 1991 only rain.
  const std::vector<DailyRecord> file =
      days({1, 1, 1990}, {31, 1, 1990}, rainOnly) + days({1, 1, 1991}, {31, 1, 1991}, both) +
      days({1, 2, 1991}, {28, 2, 1991}, rainOnly);
  const MonthlyMeans means = run(BalanceMode::whole, {}, file);
  ASSERT_EQ(means.yearCount, 2);
  EXPECT_DOUBLE_EQ(means.monthlyPpt[0], (310 + 62) / 2.0);
  EXPECT_DOUBLE_EQ(means.monthlyEto[0], 31 / 2.0);
  EXPECT_EQ(means.monthlyPpt[1], 0);  // never joined by an ETo: left out
}

TEST(MonthlyAccumulation, DayAboveTheStepAddsNothingButChangesTheYear) {
  DailyRecord late;
  standardDay(late);
  late.etoPenman = 100;
  late.precipitation = 100;
  late.day = 32, late.month = 1, late.year = 1991;
  const MonthlyMeans means =
      run(BalanceMode::whole, {}, days({1, 1, 1990}, {1, 1, 1990}) + std::vector{late});
  EXPECT_EQ(means.yearCount, 2);
  EXPECT_DOUBLE_EQ(means.monthlyEto[0], 2 / 2.0);
  EXPECT_DOUBLE_EQ(means.monthlyPpt[0], 3 / 2.0);
}

TEST(MonthlyAccumulation, MonthsOutsideTheYearAddToNoMonth) {
  std::vector<DailyRecord> file = days({1, 1, 1995}, {1, 1, 1995}) + days({31, 12, 1995}, {31, 12, 1995});
  for (double month : {0.0, 0.4, -1.0, 12.5, 13.0, 40000.0, -40000.0}) {
    DailyRecord r;
    standardDay(r);
    r.day = 1, r.month = month, r.year = 1995;
    file.push_back(r);
  }
  const MonthlyMeans means = run(BalanceMode::whole, {}, file);
  EXPECT_EQ(means.yearCount, 1);
  EXPECT_EQ(means.recordCount, 9);
  EXPECT_DOUBLE_EQ(means.monthlyEto[0], 2);
  EXPECT_DOUBLE_EQ(means.monthlyEto[11], 2);
  for (std::size_t m = 1; m < 11; ++m) EXPECT_EQ(means.monthlyEto[m], 0);
}

TEST(MonthlyAccumulation, HalfMonthsRoundAwayFromZero) {
  DailyRecord r;
  standardDay(r);
  r.day = 1, r.month = 1.5, r.year = 1995;
  const MonthlyMeans means = run(BalanceMode::whole, {}, {r});
  EXPECT_EQ(means.monthlyEto[0], 0);
  EXPECT_EQ(means.monthlyEto[1], 2);
}

TEST(MonthlyAccumulation, FinishingTwiceGivesTheSameMeans) {
  MonthlyAccumulator acc(BalanceMode::whole, eto::EtoMethod::penman, {});
  for (const DailyRecord& r : days({1, 1, 1995}, {31, 3, 1995})) acc.add(r);
  const MonthlyMeans first = acc.finish();
  const MonthlyMeans second = acc.finish();
  EXPECT_EQ(first.yearCount, second.yearCount);
  EXPECT_EQ(first.monthlyEto, second.monthlyEto);
}

}  // namespace
}  // namespace balance
