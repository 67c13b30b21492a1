// The reading pass and the balance of one run, independent of the screens.
#include "balance/balance_run.h"

namespace balance {

BalanceRun runBalanceOverScan(core::StationFileScan& scan, BalanceMode mode, EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity) {
  BalanceRun run;
  MonthlyAccumulator accumulator(mode, method, period, periodLength);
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
  core::StationFileScan scan(cp850Name);
  return runBalanceOverScan(scan, mode, method, period, periodLength, capacity);
}

}  // namespace balance
