// The reading pass and the balance of one run, independent of the screens.
#include "balance/balance_run.h"

namespace balance {

namespace {

// The balance on the means of the month rule, when every month has a complete year.
void runByRule(BalanceRun& run, double capacity) {
  run.byRule = true;
  const MeansByRule& rule = run.means.byRule;
  run.monthlyEto = rule.monthlyEto;
  run.monthlyPpt = rule.monthlyPpt;
  for (std::size_t m = 0; m < kMonths; ++m)
    if (rule.etoYears[m] == 0 || rule.pptYears[m] == 0) run.monthsWithoutYear.push_back(static_cast<int>(m) + 1);
  // A balance walks January to December: a month without a value has nothing to carry on.
  if (!run.monthsWithoutYear.empty()) {
    run.status = BalanceRunStatus::incompleteMonths;
    return;
  }
  run.table = computeBalance(run.monthlyEto, run.monthlyPpt, capacity);
}

// The pass; of each line only the `needed` values are converted, the others still checked.
BalanceRun runOverScan(core::StationFileScan& scan, BalanceMode mode, const DailyEto& dailyEto,
                       core::RecordFields needed, BalancePeriod period, int periodLength, double capacity,
                       BalanceArithmetic arithmetic) {
  MonthlyAccumulator accumulator(mode, dailyEto, period, periodLength);
  core::DailyRecord record;
  while (scan.next(record, needed)) accumulator.add(record);
  // A damaged line stops the pass: means over part of a file would look like a
  // result, so nothing is computed.
  if (scan.status() != core::FileStatus::Ok) {
    BalanceRun run;
    run.status = BalanceRunStatus::fileError;
    run.error = scan.error();
    return run;
  }
  return balanceOfMeans(accumulator.finish(), capacity, arithmetic);
}

// A stored ETo needs of each line only the date, the precipitation and that ETo.
core::RecordFields storedEtoFields(EtoMethod method) {
  return core::kDateFields | core::fieldBit(&core::DailyRecord::precipitation) | etoFieldBit(method);
}

}  // namespace

BalanceRun balanceOfMeans(const MonthlyMeans& means, double capacity, BalanceArithmetic arithmetic) {
  BalanceRun run;
  run.means = means;
  // A missing value counted as nothing would pass for a drier or calmer month than it was.
  if (arithmetic == BalanceArithmetic::monthRule || run.missingValues() > 0) {
    runByRule(run, capacity);
    return run;
  }
  if (run.means.status == MeansStatus::noYears) {
    run.status = BalanceRunStatus::noYears;
    return run;
  }
  run.monthlyEto = run.means.monthlyEto;
  run.monthlyPpt = run.means.monthlyPpt;
  run.table = computeBalance(run.monthlyEto, run.monthlyPpt, capacity);
  return run;
}

BalanceRun runBalanceOverScan(core::StationFileScan& scan, BalanceMode mode, EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  return runOverScan(scan, mode, storedEto(method), storedEtoFields(method), period, periodLength, capacity,
                     arithmetic);
}

BalanceRun runBalanceOverScan(core::StationFileScan& scan, BalanceMode mode, const DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  return runOverScan(scan, mode, dailyEto, core::kAllRecordFields, period, periodLength, capacity, arithmetic);
}

BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  core::StationFileScan scan(cp850Name);
  return runBalanceOverScan(scan, mode, method, period, periodLength, capacity, arithmetic);
}

BalanceRun runBalanceOverFile(const std::string& cp850Name, BalanceMode mode, const DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  core::StationFileScan scan(cp850Name);
  return runBalanceOverScan(scan, mode, dailyEto, period, periodLength, capacity, arithmetic);
}

}  // namespace balance
