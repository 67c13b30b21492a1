// Sums of the climate report and their monthly means and totals.
#include "report/climate_table.h"

#include <bit>
#include <limits>
#include <optional>
#include <utility>

#include "records/date.h"

namespace report {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Quantities shown as the mean of the days of a month (and of the months of the year).
constexpr std::array<double ClimateValues::*, kMeanQuantities> kDailyMeans = [] {
  std::array<double ClimateValues::*, kMeanQuantities> means{};
  for (std::size_t q = 0; q < kMeanQuantities; ++q) means[q] = kClimateFields[q];
  return means;
}();

// Quantities shown as the monthly total per year of the period (and its yearly total).
constexpr std::array<double ClimateValues::*, kClimateQuantities - kMeanQuantities> kMonthlyTotals = [] {
  std::array<double ClimateValues::*, kClimateQuantities - kMeanQuantities> totals{};
  for (std::size_t q = kMeanQuantities; q < kClimateQuantities; ++q) totals[q - kMeanQuantities] = kClimateFields[q];
  return totals;
}();

// The fifteen quantities of a counted day, FAO-56 last (NaN where the day has none).
std::array<double, kClimateQuantities> quantitiesOf(const records::DailyRecord& r, double fao56) {
  return {r.dryBulbTemp,   r.wetBulbTemp, r.maxTemp, r.minTemp,    r.relativeHumidity,
          r.sunshineHours, r.wind,        r.panEvaporation,        r.precipitation,
          r.etoPan,        r.etoPenman,   r.etoRadiation,          r.etoLinacre,
          r.etoHargreaves, fao56};
}

// The table by the rule from the months of the years that were counted.
ClimateByRule byRule(const records::MonthRuleSums<kClimateQuantities>& sums) {
  ClimateByRule table;
  for (std::size_t q = 0; q < kClimateQuantities; ++q) {
    const bool mean = q < kMeanQuantities;
    double annual = 0;
    int monthsWithValue = 0;
    const records::PeriodMonths period = mean ? sums.means(q) : sums.totals(q);
    for (std::size_t m = 0; m < kMonths; ++m) {
      const records::PeriodValue& v = period[m];
      table.months[m].*kClimateFields[q] = v.value;
      table.years[m][q] = v.years;
      if (v.inProgress && q < kShownQuantities) table.restsOnMonthInProgress[m] = true;
      if (!v.has()) continue;
      annual += v.value;
      ++monthsWithValue;
    }
    if (mean) {
      table.annual.*kClimateFields[q] = monthsWithValue > 0 ? annual / monthsWithValue : kNoValue;
    } else {
      table.annual.*kClimateFields[q] = monthsWithValue == static_cast<int>(kMonths) ? annual : kNoValue;
    }
    table.missingValues[q] = sums.missingValues(q);
  }
  return table;
}

void addDay(ClimateValues& sums, const records::DailyRecord& r) {
  sums.dryBulbTemp += r.dryBulbTemp;
  sums.wetBulbTemp += r.wetBulbTemp;
  sums.maxTemp += r.maxTemp;
  sums.minTemp += r.minTemp;
  sums.relativeHumidity += r.relativeHumidity;
  sums.sunshineHours += r.sunshineHours;
  sums.wind += r.wind;
  sums.panEvaporation += r.panEvaporation;
  sums.precipitation += r.precipitation;
  sums.etoPan += r.etoPan;
  sums.etoPenman += r.etoPenman;
  sums.etoRadiation += r.etoRadiation;
  sums.etoLinacre += r.etoLinacre;
  sums.etoHargreaves += r.etoHargreaves;
}

}  // namespace

ClimateReportBuilder::ClimateReportBuilder(ClimatePeriod period, DayMonth rememberedFirstCounted,
                                           DailyFao56 dailyFao56)
    : period_(period), dailyFao56_(std::move(dailyFao56)) {
  sums_.firstCountedDate = rememberedFirstCounted;
}

void ClimateReportBuilder::add(const records::DailyRecord& record) {
  // "DATA FINAL" shows the last line of the file, counted or not.
  sums_.lastLineDate = {record.day, record.month};
  lastCountedUnfinished_.reset();  // a later line, counted or not, finishes the month before
  if (!(period_.startYear <= record.year && record.year <= period_.endYear)) return;

  ++sums_.countedDays;
  if (sums_.countedDays == 1) {
    sums_.firstCountedDate = {record.day, record.month};
    sums_.firstCountedDay = {record.day, record.month, record.year};
  }
  sums_.lastCountedDay = {record.day, record.month, record.year};

  // A hand-edited line with a month outside 1-12 counts as read but joins no month.
  const std::optional<std::size_t> slot = records::monthSlot(record.month);
  if (!slot) return;
  addDay(sums_.months[*slot], record);
  ++sums_.dayCounts[*slot];
  if (records::nothingObserved(record)) ++sums_.notObservedDays[*slot];
  double fao56 = kNoValue;
  if (dailyFao56_) {
    if (const std::optional<double> eto = dailyFao56_(record)) {
      fao56 = *eto;
      sums_.months[*slot].etoFao56 += fao56;
    } else {
      ++sums_.daysWithoutFao56;
    }
  }
  // The rule places each day in its month of its year; a date that does not round joins none.
  if (const std::optional<records::RoundedDate> date = records::roundDate(record.day, record.month, record.year)) {
    ruleSums_.add(date->dayInt, date->monthInt, date->yearInt, quantitiesOf(record, fao56));
    if (date->dayInt >= 1 && date->dayInt < records::daysInMonth(date->monthInt, date->yearInt))
      lastCountedUnfinished_ = date;
  }
}

ClimateTable ClimateReportBuilder::finish() const {
  ClimateTable table = sums_;
  const double reportYearCount = period_.endYear - period_.startYear + 1;
  for (std::size_t m = 0; m < kMonths; ++m) {
    // A month with a counted day proves startYear <= year <= endYear, so
    // reportYearCount >= 1 wherever it divides; months without days stay zero.
    const int days = table.dayCounts[m];
    if (days == 0) continue;
    ClimateValues& month = table.months[m];
    for (auto field : kDailyMeans) {
      month.*field /= days;
      table.annual.*field += month.*field;
    }
    for (auto field : kMonthlyTotals) {
      month.*field /= reportYearCount;
      table.annual.*field += month.*field;
    }
  }
  // The yearly mean is over twelve months always, whatever the months with data.
  for (auto field : kDailyMeans) table.annual.*field /= static_cast<double>(kMonths);
  if (lastCountedUnfinished_) {
    const records::RoundedDate& last = *lastCountedUnfinished_;
    records::MonthRuleSums<kClimateQuantities> sums = ruleSums_;
    sums.setMonthInProgress(last.yearInt, last.monthInt, last.dayInt);
    table.byRule = byRule(sums);
    for (const auto& m : sums.months())
      if (m.year == last.yearInt && m.month == last.monthInt)
        table.byRule.inProgress = {m.month, m.year, std::popcount(m.daysPresent)};
  } else {
    table.byRule = byRule(ruleSums_);
  }
  table.byRule.periodYears = records::yearsOfPeriod(period_.startYear, period_.endYear);
  return table;
}

long ClimateByRule::missingShownValues() const {
  long missing = 0;
  for (std::size_t q = 0; q < kShownQuantities; ++q) missing += missingValues[q];
  return missing;
}

}  // namespace report
