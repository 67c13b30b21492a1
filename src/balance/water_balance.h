// Sequential monthly soil water balance, January to December, from the monthly
// means of ETo and precipitation.
#pragma once

#include <array>

#include "balance/monthly_accumulation.h"

namespace balance {

inline constexpr double kSoilWaterCapacity = 100;  // CAD, unit of precipitation

struct BalanceRow {
  double pMinusEto = 0;            // P-ETo
  double accumulatedNegative = 0;  // N_Ac., never positive
  double storage = 0;              // Arm, never above the capacity
  double storageChange = 0;        // Alt
  double actualEt = 0;             // Er
  double deficit = 0;              // Def
  double surplus = 0;              // Exc
};

// Sums over the twelve months; the other columns have no total.
struct BalanceTotals {
  double eto = 0;
  double ppt = 0;
  double pMinusEto = 0;
  double actualEt = 0;
  double deficit = 0;
  double surplus = 0;
};

struct BalanceTable {
  std::array<BalanceRow, kMonths> months{};  // [0] is January
  BalanceTotals total{};
};

// The soil is at capacity before January; December does not feed back into
// January. capacity must be positive. Finite input gives finite output.
BalanceTable computeBalance(const MonthTable& monthlyEto, const MonthTable& monthlyPpt,
                            double capacity = kSoilWaterCapacity);

}  // namespace balance
