// The reading pass and the balance of one run, independent of the screens.
#include "balance/balance_run.h"

namespace balance {

namespace {

// The pass; of each line only the `needed` values are converted, the others still checked.
BalanceRun runOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                       records::RecordFields needed, BalancePeriod period, int periodLength, double capacity) {
  BalanceRun run;
  MonthlyAccumulator accumulator(mode, dailyEto, period, periodLength);
  records::DailyRecord record;
  while (scan.next(record, needed)) accumulator.add(record);
  // A damaged line stops the pass: means over part of a file would look like a
  // result, so nothing is computed.
  if (scan.status() != records::FileStatus::Ok) {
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

// A stored ETo needs of each line only the date, the precipitation and that ETo.
records::RecordFields storedEtoFields(eto::EtoMethod method) {
  return records::kDateFields | records::fieldBit(&records::DailyRecord::precipitation) | eto::etoFieldBit(method);
}

}  // namespace

BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity) {
  return runOverScan(scan, mode, eto::storedEto(method), storedEtoFields(method), period, periodLength, capacity);
}

BalanceRun runBalanceOverScan(records::StationFileScan& scan, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity) {
  return runOverScan(scan, mode, dailyEto, records::kAllRecordFields, period, periodLength, capacity);
}

BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, eto::EtoMethod method,
                              BalancePeriod period, int periodLength, double capacity) {
  records::StationFileScan scan(path);
  return runBalanceOverScan(scan, mode, method, period, periodLength, capacity);
}

BalanceRun runBalanceOverFile(const std::string& path, BalanceMode mode, const eto::DailyEto& dailyEto,
                              BalancePeriod period, int periodLength, double capacity) {
  records::StationFileScan scan(path);
  return runBalanceOverScan(scan, mode, dailyEto, period, periodLength, capacity);
}

}  // namespace balance
