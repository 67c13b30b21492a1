// Monthly means, totals and the yearly row of the climate report over generated files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/date.h"
#include "report/climate_table.h"

namespace report {
namespace {

using records::DailyRecord;

// One line per day of the year from 1 January to lastDay/lastMonth. Every field has its
// own value, so a swapped field shows: the mean Tbs of a month is 20 + (days + 1) / 2.
std::vector<DailyRecord> yearOfDays(int year, int lastMonth = 12, int lastDay = 31) {
  // lastDay shortens only the last month, and never runs past its end: (1996, 6, 15) stops at 15
  // June, while (1995, 3) gives January to March in full.
  std::vector<DailyRecord> out;
  for (int m = 1; m <= lastMonth; ++m) {
    const int length = records::daysInMonth(m, year);
    const int end = m == lastMonth ? std::min(lastDay, length) : length;
    for (int d = 1; d <= end; ++d) {
      DailyRecord r;
      r.day = d, r.month = m, r.year = year;
      // The only field that changes from day to day, so a month's mean depends on its length: 36
      // for 31 days, 35.5 for 30 and 34.5 for 28.
      r.dryBulbTemp = 20 + d;
      r.wetBulbTemp = 10 + m;
      r.maxTemp = 30 + m;
      r.minTemp = 5 + m;
      r.sunshineHours = 8;
      r.precipitation = 2;
      r.panEvaporation = 4;
      r.wind = 100;
      r.meanTemp = 999;  // not part of the report
      r.relativeHumidity = 70;
      r.panCoefficient = 999;  // not part of the report
      r.etoPan = 1, r.etoPenman = 2, r.etoRadiation = 3, r.etoLinacre = 4, r.etoHargreaves = 5;
      out.push_back(r);
    }
  }
  return out;
}

// Joins two files in reading order, b after a. The order matters, as the builder takes the first
// counted date and the last line's date from it.
std::vector<DailyRecord> operator+(std::vector<DailyRecord> a, const std::vector<DailyRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs the whole builder: every line is added in file order before finish makes the means and
// totals. The remembered date comes back as the first counted date when no line falls inside the
// period.
ClimateTable report(ClimatePeriod period, const std::vector<DailyRecord>& file,
                    DayMonth remembered = {}) {
  ClimateReportBuilder builder(period, remembered);
  for (const DailyRecord& r : file) builder.add(r);
  return builder.finish();
}

// The order is that of the expected values in the tests, and the column number in a failure counts
// along this list from 0: column 8 is the rain.
std::vector<double> shown(const ClimateValues& v) {
  return {v.dryBulbTemp,   v.wetBulbTemp, v.maxTemp,        v.minTemp,       v.relativeHumidity,
          v.sunshineHours, v.wind,        v.panEvaporation, v.precipitation, v.etoPan,
          v.etoPenman,     v.etoRadiation, v.etoLinacre,    v.etoHargreaves};
}

// The tolerance takes up the rounding of the divisions. A NaN fails the comparison, and an
// expected value of {} asks for zero in every column.
void expectValues(const ClimateValues& actual, const ClimateValues& expected) {
  const std::vector<double> a = shown(actual), e = shown(expected);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], e[i], 1e-9) << "column " << i;
}

TEST(ClimateReport, OneCompleteYearGivesDailyMeansAndMonthlyTotals) {
  const ClimateTable t = report({1995, 1995}, yearOfDays(1995));
  // With 31 days the totals are the daily values times 31: rain 2 * 31 = 62, Hargreaves 5 * 31 =
  // 155.
  expectValues(t.months[0], {36, 11, 31, 6, 70, 8, 100, 4, 62, 31, 62, 93, 124, 155});
  expectValues(t.months[1], {34.5, 12, 32, 7, 70, 8, 100, 4, 56, 28, 56, 84, 112, 140});
  expectValues(t.months[3], {35.5, 14, 34, 9, 70, 8, 100, 4, 60, 30, 60, 90, 120, 150});
  EXPECT_EQ(t.dayCounts[0], 31);
  EXPECT_EQ(t.dayCounts[1], 28);
  // Tbs: seven months of 31 days, four of 30 and February, over twelve.
  expectValues(t.annual, {(7 * 36 + 4 * 35.5 + 34.5) / 12, 16.5, 36.5, 11.5, 70, 8, 100, 4, 730,
                          365, 730, 1095, 1460, 1825});
  EXPECT_EQ(t.countedDays, 365);
  EXPECT_EQ(t.firstCountedDate.day, 1);
  EXPECT_EQ(t.firstCountedDate.month, 1);
  EXPECT_EQ(t.lastLineDate.day, 31);
  EXPECT_EQ(t.lastLineDate.month, 12);
}

struct PeriodCase {
  const char* name;
  ClimatePeriod period;
  std::vector<DailyRecord> file;
  double januaryRain;  // Chu of January
  double yearlyRain;   // Chu of the M/T row
};
// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

const PeriodCase kPeriodCases[] = {
    {"TwoYearsOfData", {1995, 1996}, yearOfDays(1995) + yearOfDays(1996), 62, (730 + 732) / 2.0},
    // The totals are per year of the period, whether or not each year has data.
    {"TwoYearsOnlyOneWithData", {1995, 1996}, yearOfDays(1996), 31, 732 / 2.0},
    {"FractionalYearsCompareAsReals", {1994.5, 1995.5}, yearOfDays(1995), 31, 730 / 2.0},
};

class ClimatePeriodTest : public testing::TestWithParam<PeriodCase> {};

// In each case the totals are divided by 2. With data for 1996 alone, January's 62 becomes 31, and
// 1994.5 to 1995.5 also counts as two years though only 1995 has lines.
TEST_P(ClimatePeriodTest, DividesTotalsByTheYearsOfThePeriod) {
  const PeriodCase& c = GetParam();
  const ClimateTable t = report(c.period, c.file);
  EXPECT_DOUBLE_EQ(t.months[0].precipitation, c.januaryRain);
  // Hargreaves is 5 a day where rain is 2, so the two totals keep that ratio whatever the divisor:
  // 62 of rain goes with 155.
  EXPECT_DOUBLE_EQ(t.months[0].etoHargreaves, 5 * c.januaryRain / 2);
  EXPECT_DOUBLE_EQ(t.months[0].dryBulbTemp, 36);  // means stay daily means
  EXPECT_DOUBLE_EQ(t.annual.precipitation, c.yearlyRain);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Periods, ClimatePeriodTest, testing::ValuesIn(kPeriodCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ClimateReport, PartYearMeansAreOverTwelveMonths) {
  const ClimateTable t = report({1995, 1995}, yearOfDays(1995, 3));
  for (std::size_t m = 3; m < kMonths; ++m) {
    expectValues(t.months[m], {});
    EXPECT_EQ(t.dayCounts[m], 0);
  }
  // The nine months without lines enter the yearly mean as zeros: 106.5 / 12 = 8.875, not 35.5.
  EXPECT_DOUBLE_EQ(t.annual.dryBulbTemp, (36 + 34.5 + 36) / 12);
  EXPECT_DOUBLE_EQ(t.annual.precipitation, 62 + 56 + 62);
}

TEST(ClimateReport, NoCountedLineGivesZerosAndKeepsTheRememberedDate) {
  // A year without data, a reversed pair whose end less start plus one is 0, a pair reversed
  // within one year, and an end far below the start. No line of 1995 falls inside any of them.
  const ClimatePeriod periods[] = {{2000, 2000}, {1996, 1995}, {1995.5, 1995.2}, {1995, -1e30}};
  for (const ClimatePeriod& p : periods) {
    SCOPED_TRACE(testing::Message() << p.startYear << " to " << p.endYear);
    const ClimateTable t = report(p, yearOfDays(1995), {7, 3});
    for (const ClimateValues& month : t.months) expectValues(month, {});
    // A negative zero passes too, as it compares equal to 0.
    for (double v : shown(t.annual)) EXPECT_EQ(v, 0);  // no NaN, no inf
    EXPECT_EQ(t.countedDays, 0);
    EXPECT_EQ(t.firstCountedDate.day, 7);
    EXPECT_EQ(t.firstCountedDate.month, 3);
    EXPECT_EQ(t.lastLineDate.day, 31);
  }
}

TEST(ClimateReport, FinalDateComesFromTheLastLineEvenOutsideThePeriod) {
  const ClimateTable t = report({1995, 1995}, yearOfDays(1995) + yearOfDays(1996, 6, 15), {7, 3});
  EXPECT_EQ(t.countedDays, 365);
  EXPECT_EQ(t.firstCountedDate.day, 1);
  EXPECT_EQ(t.firstCountedDate.month, 1);
  EXPECT_EQ(t.lastLineDate.day, 15);
  EXPECT_EQ(t.lastLineDate.month, 6);
  EXPECT_DOUBLE_EQ(t.months[0].precipitation, 62);  // 1996 adds nothing
}

TEST(ClimateReport, LineOutsideTheTwelveMonthsCountsButJoinsNoMonth) {
  DailyRecord odd = yearOfDays(1995, 1, 1).front();
  odd.day = 5;
  odd.month = 12.5;  // rounds to 13
  DailyRecord zero = odd;
  zero.month = 0;
  // The two odd lines come first, so the first counted date must be taken from a line that joins
  // no month.
  const ClimateTable t = report({1995, 1995}, std::vector{odd, zero} + yearOfDays(1995, 1));
  EXPECT_EQ(t.countedDays, 33);
  EXPECT_EQ(t.firstCountedDate.day, 5);
  // The date keeps the month as it stands in the line; only the choice of month rounds it.
  EXPECT_EQ(t.firstCountedDate.month, 12.5);
  EXPECT_EQ(t.dayCounts[0], 31);
  // Rounding halves to the even number would turn 12.5 into 12 and put the line in December.
  EXPECT_EQ(t.dayCounts[11], 0);
  EXPECT_DOUBLE_EQ(t.months[0].dryBulbTemp, 36);
  // The rain of the two odd lines, 2 each, is missing from the year as well: 31 * 2 = 62, not 66.
  EXPECT_DOUBLE_EQ(t.annual.precipitation, 62);
}

TEST(ClimateReport, HalfMonthRoundsAwayFromZero) {
  DailyRecord r = yearOfDays(1995, 1, 1).front();
  r.month = 1.5;
  const ClimateTable t = report({1995, 1995}, {r});
  // Cutting off the fraction would put month 1.5 in January; rounded it is 2, at index 1.
  EXPECT_EQ(t.dayCounts[0], 0);
  EXPECT_EQ(t.dayCounts[1], 1);
}

}  // namespace
}  // namespace report
