// The rule every summary of a record with holes follows: which months of which years give a
// monthly mean or a monthly total, and the period's value made of the years that pass.
//
// A mean of a month of one year is taken over the days that have the value, unless the value
// is missing on more than 5 days of the month or on more than 3 consecutive days (the WMO rule
// for monthly climate values); a total only when every day of the month has the value. A day
// the record does not hold at all counts as missing. Over a period, a mean is taken over the
// days of the years that pass, a total is the mean of the complete years' totals.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "records/daily_record.h"
#include "records/date.h"

namespace records {

inline constexpr int kMostMissingDaysForMean = 5;
inline constexpr int kMostConsecutiveMissingDaysForMean = 3;

// Bit d-1 stands for day d of a month.
using DaysOfMonth = std::uint32_t;

// The days 1 to daysInMonth.
constexpr DaysOfMonth allDaysOf(int daysInMonth) {
  return daysInMonth <= 0 ? 0 : static_cast<DaysOfMonth>((std::uint64_t{1} << daysInMonth) - 1);
}

// The longest run of days of the month without the value.
int longestMissingRun(DaysOfMonth withValue, int daysInMonth);

// The whole years from `first` to `last`, both included (0 when last comes first): the years
// of a period whose lines count when first <= year <= last.
int yearsOfPeriod(double first, double last);

// The month of one year gives a mean: at most 5 days, and at most 3 consecutive, without it.
bool givesMean(DaysOfMonth withValue, int daysInMonth);

// The month of one year gives a total: every day has the value.
bool givesTotal(DaysOfMonth withValue, int daysInMonth);

// One calendar month over the years of a period, by the rule.
struct PeriodValue {
  double value = std::numeric_limits<double>::quiet_NaN();  // NaN when no year passes
  int years = 0;                                            // years of the period whose month passes
  long days = 0;                                            // days with the value in those years
  // The month in progress (MonthRuleSums::setMonthInProgress) is among those years; for a
  // total, it is then the only one: the total of its days so far.
  bool inProgress = false;
  bool has() const { return years > 0; }
};

// Of one month of one year: per value, the lines and the days present it is missing on.
template <std::size_t N>
struct MissingOfMonth {
  std::array<int, N> lines{};
  std::array<DaysOfMonth, N> days{};
};

// One month of one year of N values: the days present and, per value, its sum and the days
// it is missing on. The days present are a line each; a missing value is a quiet NaN. What is
// missing is kept only for a month that misses a value, so that a record of centuries
// without holes keeps its months in half the memory.
template <std::size_t N>
struct MonthOfYear {
  int year = 0;
  int month = 0;  // 1-12
  int lines = 0;  // days taken (a day stored twice counts twice)
  DaysOfMonth daysPresent = 0;
  std::array<double, N> sums{};
  std::unique_ptr<MissingOfMonth<N>> missingParts;  // none while nothing is missing

  MonthOfYear() = default;
  MonthOfYear(const MonthOfYear& other)
      : year(other.year),
        month(other.month),
        lines(other.lines),
        daysPresent(other.daysPresent),
        sums(other.sums),
        missingParts(other.missingParts ? std::make_unique<MissingOfMonth<N>>(*other.missingParts) : nullptr) {}
  MonthOfYear& operator=(const MonthOfYear& other) {
    if (this != &other) *this = MonthOfYear(other);
    return *this;
  }
  MonthOfYear(MonthOfYear&&) noexcept = default;
  MonthOfYear& operator=(MonthOfYear&&) noexcept = default;
  ~MonthOfYear() = default;

  // Days present whose value q is missing, and the lines of them.
  DaysOfMonth missing(std::size_t q) const { return missingParts ? missingParts->days[q] : 0; }
  int missingLines(std::size_t q) const { return missingParts ? missingParts->lines[q] : 0; }
  DaysOfMonth withValue(std::size_t q) const { return daysPresent & ~missing(q); }
  int count(std::size_t q) const { return lines - missingLines(q); }  // days with the value
  int length() const { return daysInMonth(month, year); }
};

// The period's values of one quantity, January first.
using PeriodMonths = std::array<PeriodValue, 12>;

// Takes the days of a record in any order and keeps one MonthOfYear per month of a year that
// has a day; the period's values by the rule at the end.
template <std::size_t N>
class MonthRuleSums {
 public:
  using Values = std::array<double, N>;

  MonthRuleSums() = default;
  MonthRuleSums(const MonthRuleSums& other)
      : months_(other.months_), index_(other.index_), missingValues_(other.missingValues_),
        inProgress_(other.inProgress_) {}
  MonthRuleSums(MonthRuleSums&& other) noexcept
      : months_(std::move(other.months_)),
        index_(std::move(other.index_)),
        missingValues_(other.missingValues_),
        inProgress_(other.inProgress_) {
    other.forgetCurrent();
  }
  MonthRuleSums& operator=(const MonthRuleSums& other) {
    if (this != &other) *this = MonthRuleSums(other);
    return *this;
  }
  MonthRuleSums& operator=(MonthRuleSums&& other) noexcept {
    months_ = std::move(other.months_);
    index_ = std::move(other.index_);
    missingValues_ = other.missingValues_;
    inProgress_ = other.inProgress_;
    forgetCurrent();
    other.forgetCurrent();
    return *this;
  }
  ~MonthRuleSums() = default;

  // A day of the record; day, month and year as whole numbers. A day that is not a day of its
  // month (0, 32, 30/2) joins nothing.
  void add(int day, int month, int year, const Values& values) {
    const int length = daysInMonth(month, year);
    if (day < 1 || day > length) return;
    const long key = static_cast<long>(year) * 16 + month;
    MonthOfYear<N>& m = key == currentKey_ ? *current_ : monthOf(key, year, month);
    const DaysOfMonth bit = DaysOfMonth{1} << (day - 1);
    m.daysPresent |= bit;
    ++m.lines;
    for (std::size_t q = 0; q < N; ++q) {
      const double v = values[q];
      if (isMissing(v)) [[unlikely]] {
        if (!m.missingParts) m.missingParts = std::make_unique<MissingOfMonth<N>>();
        m.missingParts->days[q] |= bit;
        ++m.missingParts->lines[q];
        ++missingValues_[q];
      } else {
        m.sums[q] += v;
      }
    }
  }

  // The month the record is still in, the last day it holds being `lastDay`: the days after
  // it are not yet lived, so they count as neither present nor missing. Its mean is judged
  // over its days 1 to lastDay; it gives a total only where no complete year of its calendar
  // month does, and then its total so far (every day so far with the value). Either way the
  // period's value is marked inProgress.
  void setMonthInProgress(int year, int month, int lastDay) {
    inProgress_ = {year, month, lastDay};
  }

  // The months of the years held, in the order of their first day.
  const std::deque<MonthOfYear<N>>& months() const { return months_; }

  // Missing values of quantity q among the days taken.
  long missingValues(std::size_t q) const { return missingValues_[q]; }

  // The means of quantity q for each calendar month over the months of the years that give
  // one: the sum of their days over the number of their days.
  PeriodMonths means(std::size_t q) const {
    return period(
        q, [](DaysOfMonth withValue, int length) { return givesMean(withValue, length); },
        [](double sum, const PeriodValue& p) { return sum / static_cast<double>(p.days); }, false);
  }

  // The totals of quantity q for each calendar month: the mean of the totals of the years in
  // which every day of the month has it.
  PeriodMonths totals(std::size_t q) const {
    return period(
        q, [](DaysOfMonth withValue, int length) { return givesTotal(withValue, length); },
        [](double sum, const PeriodValue& p) { return sum / p.years; }, true);
  }

 private:
  struct MonthInProgress {
    int year = 0;
    int month = 0;  // none while 0
    int lastDay = 0;
  };

  // `total`: the month in progress joins only a calendar month no complete year gives.
  template <typename Passes, typename Value>
  PeriodMonths period(std::size_t q, Passes passes, Value value, bool total) const {
    PeriodMonths result{};
    std::array<double, 12> sums{};
    const MonthOfYear<N>* inProgress = nullptr;
    for (const MonthOfYear<N>& m : months_) {
      const bool current = m.year == inProgress_.year && m.month == inProgress_.month;
      if (current) inProgress = &m;
      if ((current && total) || m.count(q) == 0) continue;
      if (!passes(m.withValue(q), current ? inProgress_.lastDay : m.length())) continue;
      const auto slot = static_cast<std::size_t>(m.month - 1);
      sums[slot] += m.sums[q];
      result[slot].days += m.count(q);
      ++result[slot].years;
      result[slot].inProgress = result[slot].inProgress || current;
    }
    if (inProgress != nullptr && total) {
      PeriodValue& p = result[static_cast<std::size_t>(inProgress->month - 1)];
      if (p.years == 0 && inProgress->count(q) > 0 && passes(inProgress->withValue(q), inProgress_.lastDay)) {
        sums[static_cast<std::size_t>(inProgress->month - 1)] = inProgress->sums[q];
        p = {std::numeric_limits<double>::quiet_NaN(), 1, inProgress->count(q), true};
      }
    }
    for (std::size_t slot = 0; slot < 12; ++slot)
      if (result[slot].years > 0) result[slot].value = value(sums[slot], result[slot]);
    return result;
  }

  void forgetCurrent() {
    current_ = nullptr;
    currentKey_ = -1;
  }

  MonthOfYear<N>& monthOf(long key, int year, int month) {
    auto [at, added] = index_.try_emplace(key, months_.size());
    if (added) {
      months_.push_back({});
      months_.back().year = year;
      months_.back().month = month;
    }
    current_ = &months_[at->second];
    currentKey_ = key;
    return *current_;
  }

  // A deque grows without moving what it holds: a record of centuries keeps thousands of
  // months, which a vector would copy into a buffer twice as large each time it fills.
  std::deque<MonthOfYear<N>> months_;
  std::map<long, std::size_t> index_;  // year * 16 + month -> place in months_
  // The month the last day went to: a deque does not move what it holds as it grows, and a
  // copy or a move starts without it.
  MonthOfYear<N>* current_ = nullptr;
  long currentKey_ = -1;
  std::array<long, N> missingValues_{};
  MonthInProgress inProgress_;
};

}  // namespace records
