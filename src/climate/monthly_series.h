// A series of one value per calendar month, from a first month onwards, and the sums of k
// months that the drought indices are computed on.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace climate {

inline constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
inline bool isEmpty(double value) { return value != value; }

// A year and a month (1-12).
struct YearMonth {
  int year = 0;
  int month = 1;
  bool operator==(const YearMonth&) const = default;
};

// The month `offset` months after `first`.
YearMonth monthAfter(YearMonth first, std::size_t offset);

// One value per month from `first`, consecutive; an empty month (no total) is kEmpty.
struct MonthlySeries {
  YearMonth first;
  std::vector<double> values;
  YearMonth monthAt(std::size_t i) const { return monthAfter(first, i); }
};

// The sum of the k months ending with each month: empty for the first k - 1 months and
// wherever a month of the window is empty. Nothing is filled in.
std::vector<double> movingSums(const std::vector<double>& values, int k);

}  // namespace climate
