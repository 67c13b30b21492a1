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
BalanceRun runOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                       records::RecordFields needed, BalancePeriod period, int periodLength, double capacity,
                       BalanceArithmetic arithmetic) {
  MonthlyAccumulator accumulator(mode, dailyEto, period, periodLength);
  records::DailyRecord record;
  while (scan.next(record, needed)) accumulator.add(record);
  // A damaged line stops the pass: means over part of a file would look like a
  // result, so nothing is computed.
  if (scan.status() != records::FileStatus::Ok) {
    BalanceRun run;
    run.status = BalanceRunStatus::fileError;
    run.error = scan.error();
    return run;
  }
  return balanceOfMeans(accumulator.finish(), capacity, arithmetic);
}

// A stored ETo needs of each line only the date, the precipitation and that ETo.
records::RecordFields storedEtoFields(eto::EtoMethod method) {
  return records::kDateFields | records::fieldBit(&records::DailyRecord::precipitation) | eto::etoFieldBit(method);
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

BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  return runOverScan(scan, mode, eto::storedEto(method), storedEtoFields(method), period, periodLength, capacity,
                     arithmetic);
}

BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  return runOverScan(scan, mode, dailyEto, records::kAllRecordFields, period, periodLength, capacity, arithmetic);
}

BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  records::StationFileScan scan(path);
  return runBalanceOverScan(scan, mode, method, period, periodLength, capacity, arithmetic);
}

BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity, BalanceArithmetic arithmetic) {
  records::StationFileScan scan(path);
  return runBalanceOverScan(scan, mode, dailyEto, period, periodLength, capacity, arithmetic);
}

}  // namespace balance
