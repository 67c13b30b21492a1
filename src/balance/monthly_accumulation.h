// Water balance input: one pass over a station file that sums the chosen ETo and
// the precipitation per calendar month and year, then averages them over the years.
#pragma once

#include <array>
#include <cstddef>

#include "eto/eto_method.h"
#include "records/daily_record.h"
#include "records/date.h"
#include "records/month_rule.h"

namespace balance {

inline constexpr std::size_t kMonths = 12;
using MonthTable = std::array<double, kMonths>;  // [0] is January

// 1 "Geral": the whole station file; 2 "Parcial": a typed period.
enum class BalanceMode { whole = 1, period = 2 };

// The dates typed in "Parcial" mode; unused in "Geral" mode.
struct BalancePeriod {
  records::Date start;
  records::Date end;
};

enum class MeansStatus {
  ok,
  noYears,  // the year count ended at zero: nothing to divide by, the means are all 0
};

// The monthly means by the month rule (records/month_rule.h): each month the mean of the totals
// of the years in which every day of it has the value; NaN where no year has.
struct MeansByRule {
  MonthTable monthlyEto = noValues();
  MonthTable monthlyPpt = noValues();
  std::array<int, kMonths> etoYears{};  // the complete years each month rests on
  std::array<int, kMonths> pptYears{};
  long missingEto = 0;  // missing values among the days added
  long missingPpt = 0;
  // The years of the period: in "Geral" those from the first to the last year of the file, in
  // "Parcial" those from the typed start year to the end year.
  int periodYears = 0;

  static MonthTable noValues();
};

struct MonthlyMeans {
  MonthTable monthlyEto{};  // mean ETo per calendar month
  MonthTable monthlyPpt{};  // mean precipitation per calendar month
  int yearCount = 0;        // the divisor of every month
  int recordCount = 0;      // lines read; a century of days would overflow 16 bits
  records::Date firstRecordDate{};
  records::Date lastRecordDate{};
  MeansStatus status = MeansStatus::ok;
  // The lines that were added to a month, and the first and last of them, as stored.
  int countedDays = 0;
  records::Date firstCountedDay{};
  records::Date lastCountedDay{};
  MeansByRule byRule{};
};

// Takes the lines of a station file in file order; memory is the fixed month tables.
class MonthlyAccumulator {
 public:
  // periodLength is the step of the balance: lines with a day above it add nothing.
  MonthlyAccumulator(BalanceMode mode, eto::EtoMethod method, BalancePeriod period,
                     int periodLength = 31);
  // The same with each day's ETo from dailyEto, asked only of the days that add to a month.
  MonthlyAccumulator(BalanceMode mode, eto::DailyEto dailyEto, BalancePeriod period,
                     int periodLength = 31);

  void add(const records::DailyRecord& record);

  // The means after the last line; the accumulator itself is left as it was.
  MonthlyMeans finish() const;

 private:
  void addRecordToYear(const records::DailyRecord& record);
  // At a change of year (final false; lineDate is the first line of the new
  // year) and once after the last line (final true).
  void flushYearSums(bool final, const records::Date& lineDate);
  void computeMonthlyMeans();

  BalanceMode mode_;
  eto::DailyEto dailyEto_;
  BalancePeriod period_;
  int periodLength_;
  double previousYear_ = 0;
  void computeMeansByRule();

  MonthTable yearEtoSum_{};
  MonthTable yearPptSum_{};
  MonthlyMeans result_{};  // monthly totals until computeMonthlyMeans
  records::MonthRuleSums<2> ruleSums_;  // ETo, then precipitation
  int firstYear_ = 0;  // of the lines added, for the period of "Geral"
  int lastYear_ = 0;
  bool yearsSeen_ = false;
};

}  // namespace balance
