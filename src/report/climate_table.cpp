// Sums of the climate report and their monthly means and totals.
#include "report/climate_table.h"

#include <optional>
#include <utility>

#include "records/date.h"

namespace report {
namespace {

// Quantities shown as the mean of the days of a month (and of the months of the year).
constexpr std::array kDailyMeans = {
    &ClimateValues::dryBulbTemp, &ClimateValues::wetBulbTemp, &ClimateValues::maxTemp,
    &ClimateValues::minTemp,     &ClimateValues::relativeHumidity,
    &ClimateValues::sunshineHours, &ClimateValues::wind, &ClimateValues::panEvaporation};

// Quantities shown as the monthly total per year of the period (and its yearly total).
constexpr std::array kMonthlyTotals = {
    &ClimateValues::precipitation, &ClimateValues::etoPan,     &ClimateValues::etoPenman,
    &ClimateValues::etoRadiation,  &ClimateValues::etoLinacre, &ClimateValues::etoHargreaves,
    &ClimateValues::etoFao56};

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
  if (!(period_.startYear <= record.year && record.year <= period_.endYear)) return;

  ++sums_.countedDays;
  if (sums_.countedDays == 1) sums_.firstCountedDate = {record.day, record.month};

  // A hand-edited line with a month outside 1-12 counts as read but joins no month.
  const std::optional<std::size_t> slot = records::monthSlot(record.month);
  if (!slot) return;
  addDay(sums_.months[*slot], record);
  ++sums_.dayCounts[*slot];
  if (!dailyFao56_) return;
  if (const std::optional<double> fao56 = dailyFao56_(record)) {
    sums_.months[*slot].etoFao56 += *fao56;
  } else {
    ++sums_.daysWithoutFao56;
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
  return table;
}

}  // namespace report
