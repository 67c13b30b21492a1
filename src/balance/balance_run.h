// One water balance over a station file: the single reading pass feeding the
// monthly accumulation, then the sequential balance. No screen.
#pragma once

#include <string>

#include "balance/monthly_accumulation.h"
#include "balance/water_balance.h"
#include "records/station_scan.h"
#include "store/problem.h"

namespace balance {

enum class BalanceRunStatus {
  ok,
  noYears,    // no year was counted in the period: there are no means to show
  fileError,  // the file could not be opened or read, or holds a token that is no number
};

struct BalanceRun {
  BalanceRunStatus status = BalanceRunStatus::ok;
  MonthlyMeans means{};
  BalanceTable table{};  // computed only when status is ok
  store::Problem error;  // naming the file (and the line when one is damaged)
};

// The step of the balance the menus set: a month.
inline constexpr int kMonthlyStep = 31;

// Reads the scan from where it stands to the end of the file, line by line,
// keeping no line; memory is the fixed month tables. capacity is the CAD (mm, > 0).
BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);

// The same with each day's ETo from dailyEto (see MonthlyAccumulator).
BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);

// The same for the station file at `path`.
BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);
BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);

}  // namespace balance
