// One water balance over a station file: the single reading pass feeding the
// monthly accumulation, then the sequential balance. No screen.
#pragma once

#include <string>
#include <vector>

#include "balance/monthly_accumulation.h"
#include "balance/water_balance.h"
#include "records/station_scan.h"
#include "store/problem.h"

namespace balance {

enum class BalanceRunStatus {
  ok,
  noYears,           // no year was counted in the period: there are no means to show
  incompleteMonths,  // by the month rule, a month has no complete year (monthsWithoutYear)
  fileError,         // the file could not be opened or read, or holds a token that is no number
};

// How the monthly values are formed.
enum class BalanceArithmetic {
  // As the balance screen: every month's sums divided by the year count of the period, while
  // no added day misses its ETo or rain; with a missing value, by the month rule.
  screens,
  // Always by the month rule (records/month_rule.h): each month the mean of its complete years.
  monthRule,
};

struct BalanceRun {
  BalanceRunStatus status = BalanceRunStatus::ok;
  MonthlyMeans means{};
  bool byRule = false;    // the monthly values below are those of means.byRule
  MonthTable monthlyEto{};  // the ETo and rain the balance ran on
  MonthTable monthlyPpt{};
  std::vector<int> monthsWithoutYear;  // 1-12: months without a complete year (incompleteMonths)
  BalanceTable table{};  // computed only when status is ok
  store::Problem error;  // naming the file (and the line when one is damaged)

  // Missing ETo and rain values among the days added.
  long missingValues() const { return means.byRule.missingEto + means.byRule.missingPpt; }
};

// The balance of the monthly means of a finished pass.
BalanceRun balanceOfMeans(const MonthlyMeans& means, double capacity = kSoilWaterCapacity,
                          BalanceArithmetic arithmetic = BalanceArithmetic::screens);

// The step of the balance the menus set: a month.
inline constexpr int kMonthlyStep = 31;

// Reads the scan from where it stands to the end of the file, line by line,
// keeping no line; memory is the fixed month tables. capacity is the CAD (mm, > 0).
BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity,
                              BalanceArithmetic arithmetic = BalanceArithmetic::screens);

// The same with each day's ETo from dailyEto (see MonthlyAccumulator; NaN for a day without).
BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity,
                              BalanceArithmetic arithmetic = BalanceArithmetic::screens);

// The same for the station file at `path`.
BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity,
                              BalanceArithmetic arithmetic = BalanceArithmetic::screens);
BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity,
                              BalanceArithmetic arithmetic = BalanceArithmetic::screens);

}  // namespace balance
