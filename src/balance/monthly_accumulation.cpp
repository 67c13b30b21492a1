// Monthly sums of ETo and precipitation per year and the count of years that divides them.
#include "balance/monthly_accumulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "records/date.h"

namespace balance {
namespace {

// Day, month and year each within the period on its own, not as a calendar date.
bool insidePeriodByComponent(const records::Date& d, const BalancePeriod& p) {
  return d.day >= p.start.day && d.month >= p.start.month && d.year >= p.start.year &&
         d.day <= p.end.day && d.month <= p.end.month && d.year <= p.end.year;
}

}  // namespace

MonthlyAccumulator::MonthlyAccumulator(BalanceMode mode, eto::EtoMethod method, BalancePeriod period,
                                       int periodLength)
    : MonthlyAccumulator(mode, eto::storedEto(method), period, periodLength) {}

MonthlyAccumulator::MonthlyAccumulator(BalanceMode mode, eto::DailyEto dailyEto, BalancePeriod period,
                                       int periodLength)
    : mode_(mode), dailyEto_(std::move(dailyEto)), period_(period), periodLength_(periodLength) {}

void MonthlyAccumulator::add(const records::DailyRecord& record) {
  const records::Date date{record.day, record.month, record.year};
  ++result_.recordCount;
  if (result_.recordCount == 1) {
    result_.firstRecordDate = date;
    previousYear_ = record.year;
    if (mode_ == BalanceMode::period && period_.start == date &&
        period_.start.year != period_.end.year) {
      ++result_.yearCount;
    }
  }
  // Years that go back and forth flush and count at every change.
  if (record.year != previousYear_) flushYearSums(false, date);
  previousYear_ = record.year;
  result_.lastRecordDate = date;

  // Day and month of the period do not restrict the lines: whole years count.
  if (mode_ == BalanceMode::whole ||
      (period_.start.year <= record.year && record.year <= period_.end.year)) {
    addRecordToYear(record);
  }
}

void MonthlyAccumulator::addRecordToYear(const records::DailyRecord& record) {
  if (!(record.day < periodLength_ + 1)) return;
  // A hand-edited or blank line may carry a month outside 1-12: it adds to no month.
  const std::optional<std::size_t> slot = records::monthSlot(record.month);
  if (!slot) return;
  const double eto = dailyEto_(record);
  yearEtoSum_[*slot] += eto;
  yearPptSum_[*slot] += record.precipitation;

  const records::Date date{record.day, record.month, record.year};
  if (++result_.countedDays == 1) result_.firstCountedDay = date;
  result_.lastCountedDay = date;
  // The rule places each day in its month of its year; a date that does not round joins none.
  const std::optional<records::RoundedDate> rounded = records::roundDate(record.day, record.month, record.year);
  if (!rounded) return;
  firstYear_ = yearsSeen_ ? std::min<int>(firstYear_, rounded->yearInt) : rounded->yearInt;
  lastYear_ = yearsSeen_ ? std::max<int>(lastYear_, rounded->yearInt) : rounded->yearInt;
  yearsSeen_ = true;
  ruleSums_.add(rounded->dayInt, rounded->monthInt, rounded->yearInt, {eto, record.precipitation});
}

MonthTable MeansByRule::noValues() {
  MonthTable none;
  none.fill(std::numeric_limits<double>::quiet_NaN());
  return none;
}

void MonthlyAccumulator::computeMeansByRule() {
  MeansByRule& rule = result_.byRule;
  const records::PeriodMonths etoTotals = ruleSums_.totals(0);
  const records::PeriodMonths pptTotals = ruleSums_.totals(1);
  for (std::size_t m = 0; m < kMonths; ++m) {
    const records::PeriodValue& eto = etoTotals[m];
    const records::PeriodValue& ppt = pptTotals[m];
    rule.monthlyEto[m] = eto.value;
    rule.monthlyPpt[m] = ppt.value;
    rule.etoYears[m] = eto.years;
    rule.pptYears[m] = ppt.years;
  }
  rule.missingEto = ruleSums_.missingValues(0);
  rule.missingPpt = ruleSums_.missingValues(1);
  if (mode_ == BalanceMode::period) {
    // The whole years from the start year to the end year, as the lines are added.
    rule.periodYears = records::yearsOfPeriod(period_.start.year, period_.end.year);
  } else {
    rule.periodYears = yearsSeen_ ? lastYear_ - firstYear_ + 1 : 0;
  }
}

void MonthlyAccumulator::flushYearSums(bool final, const records::Date& lineDate) {
  if (mode_ == BalanceMode::whole) {
    ++result_.yearCount;
  } else if (!final && insidePeriodByComponent(lineDate, period_)) {
    ++result_.yearCount;
  }
  // A month without ETo this year keeps its rain back until a year in which
  // the same month has ETo.
  for (std::size_t m = 0; m < kMonths; ++m) {
    if (yearEtoSum_[m] == 0) continue;
    result_.monthlyEto[m] += yearEtoSum_[m];
    result_.monthlyPpt[m] += yearPptSum_[m];
    yearEtoSum_[m] = 0;
    yearPptSum_[m] = 0;
  }
}

void MonthlyAccumulator::computeMonthlyMeans() {
  if (mode_ == BalanceMode::period && period_.start.year == period_.end.year) {
    ++result_.yearCount;
  }
  if (result_.yearCount == 0) {
    // Totals without a year count are no means; the screen says so instead.
    result_.status = MeansStatus::noYears;
    result_.monthlyEto.fill(0);
    result_.monthlyPpt.fill(0);
    return;
  }
  // Every month shares one divisor, however many years had data for it.
  for (std::size_t m = 0; m < kMonths; ++m) {
    result_.monthlyEto[m] /= result_.yearCount;
    result_.monthlyPpt[m] /= result_.yearCount;
  }
}

MonthlyMeans MonthlyAccumulator::finish() const {
  MonthlyAccumulator done = *this;
  done.flushYearSums(true, done.result_.lastRecordDate);
  done.computeMonthlyMeans();
  done.computeMeansByRule();
  return done.result_;
}

}  // namespace balance
