// The 4-sigma test of each calendar month: the kept extremes find what two plain passes find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "check/monthly_outliers.h"

namespace {

// A test day together with its 1-based line. Outliers are reported by line, so the reference and
// the checked result can be matched on it.
struct Day {
  records::DailyRecord record;
  long line;
};

// A century of one month per reading with a smooth spread, and `spikes` values planted
// far out in the maximum temperature (above) and the wind (below).
std::vector<Day> julys(int spikes, double spikeDistance) {
  std::vector<Day> days;
  unsigned seed = 5;
  // A fixed seed and wrapping unsigned arithmetic make the same days on every run. Spikes draw no
  // numbers, so the values beneath them are the same for any spike count.
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  long line = 0;
  for (int year = 1900; year < 2000; ++year)
    for (int d = 1; d <= 31; ++d) {
      records::DailyRecord r{};
      r.day = d;
      r.month = 7;
      r.year = year;
      r.dryBulbTemp = 20 + next(50) / 10.0;
      r.wetBulbTemp = 15 + next(30) / 10.0;
      r.maxTemp = 28 + next(60) / 10.0;
      r.minTemp = 10 + next(40) / 10.0;
      r.panEvaporation = 3 + next(40) / 10.0;
      r.wind = 100 + next(100);
      const bool spike = line % 17 == 3 && line / 17 < spikes;
      if (spike) {
        r.maxTemp += spikeDistance;
        // Wind spreads over 100 units against 6 degrees for the maximum, so its spike is five
        // times larger: 40 becomes 200, enough to pass 4 deviations even with 36 spikes.
        r.wind -= 5 * spikeDistance;
      }
      days.push_back({r, ++line});
    }
  return days;
}

// Every value more than 4 population standard deviations from the mean of its field.
std::vector<check::Outlier> twoPasses(const std::vector<Day>& days) {
  std::vector<check::Outlier> found;
  for (std::size_t field : check::kOutlierFields) {
    double sum = 0, squares = 0;
    for (const Day& d : days) sum += records::values(d.record)[field];
    const double mean = sum / static_cast<double>(days.size());
    for (const Day& d : days) squares += std::pow(records::values(d.record)[field] - mean, 2);
    const double deviation = std::sqrt(squares / static_cast<double>(days.size()));
    for (const Day& d : days) {
      const double value = records::values(d.record)[field];
      // The 6 is July counted from zero. The date stays empty because no test compares it.
      if (std::fabs(value - mean) > 4 * deviation) found.push_back({d.line, {}, field, value, 6, mean, deviation});
    }
  }
  return found;
}

TEST(MonthlyOutliers, KeptExtremesFindWhatTwoPassesFind) {
  for (int spikes : {0, 1, 5, 32}) {
    SCOPED_TRACE(spikes);
    const std::vector<Day> days = julys(spikes, 40);
    check::MonthlyOutliers outliers;
    for (const Day& d : days) outliers.add(d.record, d.line);
    const check::OutlierResult result = outliers.finish();
    std::vector<check::Outlier> expected = twoPasses(days);
    // Each spiked day gives one high maximum and one low wind. Checking the reference first keeps
    // the comparison below from passing on two empty lists.
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(2 * spikes));
    ASSERT_EQ(result.outliers.size(), expected.size());
    // The reference runs field by field, the result by line. A spiked day holds two outliers on
    // one line, so the field breaks the tie.
    std::sort(expected.begin(), expected.end(), [](const check::Outlier& a, const check::Outlier& b) {
      return a.line != b.line ? a.line < b.line : a.field < b.field;
    });
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(result.outliers[i].line, expected[i].line);
      EXPECT_EQ(result.outliers[i].field, expected[i].field);
      EXPECT_EQ(result.outliers[i].value, expected[i].value);
      EXPECT_EQ(result.outliers[i].month, 6u);
      EXPECT_NEAR(result.outliers[i].mean, expected[i].mean, 1e-9);
      EXPECT_NEAR(result.outliers[i].deviation, expected[i].deviation, 1e-9);
    }
    EXPECT_TRUE(result.more.empty());
  }
}

TEST(MonthlyOutliers, MoreOutliersThanKeptAreSaid) {
  const std::vector<Day> days = julys(36, 40);
  check::MonthlyOutliers outliers;
  for (const Day& d : days) outliers.add(d.record, d.line);
  const check::OutlierResult result = outliers.finish();
  ASSERT_EQ(twoPasses(days).size(), 72u);
  // 36 spikes on each side exceed the limit, while the 32 of the test above still fit with nothing
  // left over.
  EXPECT_EQ(result.outliers.size(), 2 * check::kKeptExtremes);  // the farthest of each side
  ASSERT_EQ(result.more.size(), 2u);
  EXPECT_EQ(result.more[0].month, 6u);
  EXPECT_EQ(result.more[0].field, 5u);  // maxTemp, above
  EXPECT_TRUE(result.more[0].high);
  EXPECT_EQ(result.more[1].field, 10u);  // wind, below
  EXPECT_FALSE(result.more[1].high);
}

TEST(MonthlyOutliers, FlatOrShortMonthsAndMonthsOutsideTheCalendarFlagNothing) {
  check::MonthlyOutliers outliers;
  records::DailyRecord r{};
  r.month = 3;
  r.maxTemp = 30;
  for (long line = 1; line <= 40; ++line) outliers.add(r, line);  // no spread at all
  r.month = 13;
  r.maxTemp = 1e6;
  // Counted into March, a single 1e6 among 41 values would lie about 6.3 deviations from the mean
  // and be flagged.
  outliers.add(r, 41);
  r.month = 4;
  // The 1e6 is still set, but a lone value is its own mean, with zero deviation.
  outliers.add(r, 42);  // one day only
  EXPECT_TRUE(outliers.finish().outliers.empty());
}

}  // namespace
