// One water balance over a station file: the single reading pass feeding the
// monthly accumulation, then the sequential balance. No screen.
#pragma once

#include <string>

#include "balance/monthly_accumulation.h"
#include "balance/water_balance.h"
#include "records/station_scan.h"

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
  std::string error;     // CP850, naming the file (and the line when one is damaged)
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

// The same for a station file known by its CP850 name (as locationName holds it).
BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);
BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength = kMonthlyStep,
                              double capacity = kSoilWaterCapacity);

}  // namespace balance
