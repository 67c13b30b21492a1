// The reading pass and the balance of one run, independent of the screens.
#include "balance/balance_run.h"

namespace balance {

BalanceRun runBalanceOverScan(core::StationFileScan& scan, BalanceMode mode, EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity) {
  return runBalanceOverScan(scan, mode, storedEto(method), period, periodLength, capacity);
}

BalanceRun runBalanceOverScan(core::StationFileScan& scan, BalanceMode mode, const DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity) {
  BalanceRun run;
  MonthlyAccumulator accumulator(mode, dailyEto, period, periodLength);
  core::DailyRecord record;
  while (scan.next(record)) accumulator.add(record);
  // A damaged line stops the pass: means over part of a file would look like a
  // result, so nothing is computed.
  if (scan.status() != core::FileStatus::Ok) {
    run.status = BalanceRunStatus::fileError;
    run.error = scan.error();
    return run;
  }
  run.means = accumulator.finish();
  if (run.means.status == MeansStatus::noYears) {
    run.status = BalanceRunStatus::noYears;
    return run;
  }
  run.table = computeBalance(run.means.monthlyEto, run.means.monthlyPpt, capacity);
  return run;
}

BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity) {
  return runBalanceOverFile(cp850Name, mode, storedEto(method), period, periodLength, capacity);
}

BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, const DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity) {
  core::StationFileScan scan(cp850Name);
  return runBalanceOverScan(scan, mode, dailyEto, period, periodLength, capacity);
}

}  // namespace balance
