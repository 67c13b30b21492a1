// The drought indices of a monthly series: SPI (McKee et al. 1993) of rain, SPEI
// (Vicente-Serrano et al. 2010) of rain less ETo, at a scale of k months.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "climate/distributions.h"
#include "climate/monthly_series.h"

namespace climate {

enum class IndexKind {
  spi,   // gamma with the share of zeros, of rain totals
  spei,  // log-logistic, of rain less ETo
};

// The years whose months form the samples, both included; none: every year of the record.
struct CalibrationYears {
  int first = 0;
  int last = 0;
};

// The fit of one calendar month, or none: a sample of fewer than 10 sums (or one that
// gives no distribution), whose months stay empty.
using MonthFit = std::variant<std::monostate, GammaFit, LogLogisticFit>;

struct StandardizedSeries {
  YearMonth first;
  std::vector<double> sums;     // the k-month sums, empty where a month of the window is
  std::vector<double> values;   // the index, empty where the sum is or the month has no fit
  std::array<MonthFit, 12> fits{};  // January first
};

// The index of each month of `series` (its monthly totals, or rain less ETo) at scale k:
// one fitted distribution per calendar month, of the non-empty sums of that calendar month
// whose month falls in a calibration year (the 12-month sum of January 1991 belongs to
// 1991), applied to every month of the record.
StandardizedSeries standardizedIndex(const MonthlySeries& series, int k, IndexKind kind,
                                     std::optional<CalibrationYears> calibration);

// Rain less ETo of each month: empty where either is.
MonthlySeries waterBalanceSeries(const MonthlySeries& rain, const MonthlySeries& eto);

}  // namespace climate
