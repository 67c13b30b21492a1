// The days of a record gathered by month of year: per element, the days with the value and
// their sum, and from them the monthly value of one year by the WMO's rules.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <utility>

#include "climate/elements.h"
#include "climate/monthly_series.h"
#include "records/month_rule.h"

namespace climate {

struct MonthTally {
  YearMonth when;
  std::array<records::DaysOfMonth, kElements> withValue{};  // bit d-1 for day d
  std::array<int, kElements> count{};                       // days with the value
  std::array<double, kElements> sums{};
  int length() const { return records::daysInMonth(when.month, when.year); }
};

// Why a month of one year gives no value.
enum class MonthGap {
  none,
  missingDays,    // a mean: more than 5 days without the value
  missingRun,     // a mean: more than 3 consecutive days without it
  incomplete,     // a total or a count: a day without the value
};

struct MonthValue {
  double value = std::numeric_limits<double>::quiet_NaN();
  MonthGap gap = MonthGap::none;
  bool has() const { return gap == MonthGap::none; }
};

// WMO-No. 1203, 4.2 (the 3/5 rule): a monthly mean is the mean of the days with the value
// unless more than 5 days, or more than 3 consecutive, lack it; a day the record does not
// hold lacks it. A monthly total, and a count of days, need every day.
MonthValue monthValueOf(const MonthTally& month, Element element);

// The months of a record, taken a day at a time in any order.
class MonthTallies {
 public:
  MonthTallies() = default;
  // A copy or a move starts without the month of the last day, which points into the map
  // it came from.
  MonthTallies(const MonthTallies& other) : months_(other.months_) {}
  MonthTallies(MonthTallies&& other) noexcept : months_(std::move(other.months_)) { other.forget(); }
  MonthTallies& operator=(const MonthTallies& other) {
    if (this != &other) *this = MonthTallies(other);
    return *this;
  }
  MonthTallies& operator=(MonthTallies&& other) noexcept {
    months_ = std::move(other.months_);
    forget();
    other.forget();
    return *this;
  }
  ~MonthTallies() = default;

  // A day by its whole day, month and year; a day its month does not have joins nothing.
  void add(int day, int month, int year, const std::array<double, kElements>& values);
  // In calendar order.
  const std::map<long, MonthTally>& months() const { return months_; }
  // The month, or null when the record holds no day of it.
  const MonthTally* find(YearMonth when) const;
  // The values of one element month after month from the first month held to the last,
  // empty where a month gives none: the series of the drought indices.
  MonthlySeries series(Element element) const;

 private:
  void forget() {
    current_ = nullptr;
    currentKey_ = std::numeric_limits<long>::min();
  }
  static long keyOf(int year, int month) { return static_cast<long>(year) * 12 + (month - 1); }
  std::map<long, MonthTally> months_;
  MonthTally* current_ = nullptr;  // the month of the last day; map nodes stay where they are
  long currentKey_ = std::numeric_limits<long>::min();
};

}  // namespace climate
