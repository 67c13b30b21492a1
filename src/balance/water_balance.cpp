// Thornthwaite-Mather style bookkeeping of soil water month by month.
#include "balance/water_balance.h"

#include <cmath>

namespace balance {
namespace {

// Storage left in the soil after an accumulated negative (exponential depletion).
double storageAfter(double accumulatedNegative, double capacity) {
  return capacity * std::exp(accumulatedNegative / capacity);
}

BalanceRow january(double eto, double ppt, double capacity) {
  BalanceRow row;
  row.pMinusEto = ppt - eto;
  row.accumulatedNegative = row.pMinusEto < 0 ? row.pMinusEto : 0;
  row.storage = storageAfter(row.accumulatedNegative, capacity);
  row.storageChange = 0;
  row.actualEt = (row.storage == capacity || row.pMinusEto >= 0) ? eto : ppt + row.storageChange;
  row.deficit = eto - row.actualEt;
  if (row.pMinusEto > 0 && row.storage == capacity) row.surplus = row.pMinusEto - row.storageChange;
  return row;
}

BalanceRow laterMonth(const BalanceRow& previous, double eto, double ppt, double capacity) {
  BalanceRow row;
  const double d = ppt - eto;
  row.pMinusEto = d;
  if (d < 0) {
    row.accumulatedNegative = previous.accumulatedNegative == 0 ? d : previous.accumulatedNegative + d;
    row.storage = storageAfter(row.accumulatedNegative, capacity);
  } else if (previous.accumulatedNegative == 0) {
    row.accumulatedNegative = 0;
    row.storage = capacity;
  } else {
    // Recharge: the storage grows by the month's excess, limited to the
    // capacity before the accumulated negative is derived back from it.
    row.storage = std::fmin(previous.storage + d, capacity);
    // A storage depleted to zero (a drought deep enough to underflow) has no
    // logarithm; the accumulated negative then carries on unchanged.
    // The storage is at most the capacity here, so the logarithm is never positive.
    row.accumulatedNegative = row.storage > 0 ? capacity * std::log(row.storage / capacity)
                                              : previous.accumulatedNegative;
  }
  // No clamp is needed after this: storageAfter(x <= 0) is at most the capacity (a product
  // with a factor of at most 1), and the other two branches give the capacity or less.

  row.storageChange = eto == 0 ? 0 : row.storage - previous.storage;
  row.actualEt = (row.storage == capacity || d >= 0) ? eto : ppt + std::fabs(row.storageChange);
  row.deficit = eto - row.actualEt;
  if (d > 0 && row.storage == capacity) row.surplus = d - row.storageChange;
  return row;
}

}  // namespace

BalanceTable computeBalance(const MonthTable& monthlyEto, const MonthTable& monthlyPpt,
                            double capacity) {
  BalanceTable table;
  for (std::size_t m = 0; m < kMonths; ++m) {
    table.months[m] = m == 0 ? january(monthlyEto[m], monthlyPpt[m], capacity)
                             : laterMonth(table.months[m - 1], monthlyEto[m], monthlyPpt[m], capacity);
    const BalanceRow& row = table.months[m];
    table.total.eto += monthlyEto[m];
    table.total.ppt += monthlyPpt[m];
    table.total.pMinusEto += row.pMinusEto;
    table.total.actualEt += row.actualEt;
    table.total.deficit += row.deficit;
    table.total.surplus += row.surplus;
  }
  return table;
}

}  // namespace balance
