#include "climate/monthly_series.h"

namespace climate {

YearMonth monthAfter(YearMonth first, std::size_t offset) {
  const long index = static_cast<long>(first.year) * 12 + (first.month - 1) + static_cast<long>(offset);
  return {static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

std::vector<double> movingSums(const std::vector<double>& values, int k) {
  std::vector<double> sums(values.size(), kEmpty);
  if (k < 1) return sums;
  const auto window = static_cast<std::size_t>(k);
  // Summed afresh for each month: a running sum would carry rounding from month to month,
  // and a year of months is twelve additions.
  for (std::size_t end = window - 1; end < values.size(); ++end) {
    double sum = 0;
    bool complete = true;
    for (std::size_t i = end + 1 - window; i <= end && complete; ++i) {
      if (isEmpty(values[i])) complete = false;
      else sum += values[i];
    }
    if (complete) sums[end] = sum;
  }
  return sums;
}

}  // namespace climate
