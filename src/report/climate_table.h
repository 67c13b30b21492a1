// Monthly climate report: sums a station file one day at a time and turns the
// sums into the monthly means and totals and the yearly "M/T" row.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "records/date.h"
#include "records/month_rule.h"
#include "records/record_fields.h"

namespace report {

inline constexpr std::size_t kMonths = 12;

// The first and last year of the report, as typed; both years are included.
struct ClimatePeriod {
  double startYear = 0;
  double endYear = 0;
};

// Day and month of a station line, as stored.
struct DayMonth {
  double day = 0;
  double month = 0;
};

// The fourteen shown quantities, in screen order. The first eight are mean daily
// values; rain and the five ETo values are mean monthly totals per year.
struct ClimateValues {
  double dryBulbTemp = 0;       // Tbs
  double wetBulbTemp = 0;       // Tbu
  double maxTemp = 0;           // Tmax
  double minTemp = 0;           // Tmin
  double relativeHumidity = 0;  // UR%
  double sunshineHours = 0;     // INS
  double wind = 0;              // Vento
  double panEvaporation = 0;    // ECA
  double precipitation = 0;     // Chu
  double etoPan = 0;            // TCA
  double etoPenman = 0;         // PENMAN
  double etoRadiation = 0;      // RADIAÇAO SOLAR
  double etoLinacre = 0;        // LINACRE
  double etoHargreaves = 0;     // HARGREAVES
  double etoFao56 = 0;          // FAO-56 Penman-Monteith: computed per day on demand, never stored
};

inline constexpr std::size_t kClimateQuantities = 15;
// The fifteen quantities in screen order, FAO-56 last: the first kMeanQuantities are mean daily
// values, the others monthly totals.
inline constexpr std::array<double ClimateValues::*, kClimateQuantities> kClimateFields = {
    &ClimateValues::dryBulbTemp,   &ClimateValues::wetBulbTemp,   &ClimateValues::maxTemp,
    &ClimateValues::minTemp,       &ClimateValues::relativeHumidity, &ClimateValues::sunshineHours,
    &ClimateValues::wind,          &ClimateValues::panEvaporation, &ClimateValues::precipitation,
    &ClimateValues::etoPan,        &ClimateValues::etoPenman,     &ClimateValues::etoRadiation,
    &ClimateValues::etoLinacre,    &ClimateValues::etoHargreaves, &ClimateValues::etoFao56};
inline constexpr std::size_t kMeanQuantities = 8;
// The quantities the screens show: all but FAO-56.
inline constexpr std::size_t kShownQuantities = 14;
// The place of a quantity in kClimateFields.
constexpr std::size_t quantityOf(double ClimateValues::*field) {
  for (std::size_t q = 0; q < kClimateQuantities; ++q)
    if (kClimateFields[q] == field) return q;
  return kClimateQuantities;
}
// Precipitation's years are the "anos" of a month.
inline constexpr std::size_t kPrecipitationQuantity = quantityOf(&ClimateValues::precipitation);
inline constexpr std::size_t kFao56Quantity = quantityOf(&ClimateValues::etoFao56);

// The report by the month rule (records/month_rule.h), which the command line always follows and
// the screens when a counted value is missing. A value without a year that passes is NaN.
struct ClimateByRule {
  std::array<ClimateValues, kMonths> months{};
  // Per month, the years each quantity rests on (in kClimateFields order).
  std::array<std::array<int, kClimateQuantities>, kMonths> years{};
  // "M/T": a mean is the mean of the months that have one (NaN when none has); a total the
  // sum of the twelve months (NaN when a month has none).
  ClimateValues annual{};
  // Missing values among the counted days, per quantity.
  std::array<long, kClimateQuantities> missingValues{};
  // The whole years from the first year of the period to the last.
  int periodYears = 0;
  // The month the record is still in: the last line counted is the file's last and not the
  // last day of its month. Its mean is that of the days it holds; its total (the days so far)
  // stands only where no complete year gives the month's. Month 0 when there is none.
  struct MonthInProgress {
    int month = 0;  // 1-12
    int year = 0;
    int days = 0;  // the days it holds
  } inProgress;
  // Per month, whether a value shown rests on the month in progress.
  std::array<bool, kMonths> restsOnMonthInProgress{};

  // Missing values the screens would show: every quantity but FAO-56.
  long missingShownValues() const;
};

// The values of a line the report reads: the date and the fourteen stored quantities (so the
// temperatures, sunshine and wind that FAO-56 takes too), not the mean temperature and Kp.
inline constexpr records::RecordFields kClimateReportFields =
    records::kAllRecordFields &
    ~(records::fieldBit(&records::DailyRecord::meanTemp) | records::fieldBit(&records::DailyRecord::panCoefficient));

// The FAO-56 ETo of a line (mm/day), or nothing where the day has no value.
using DailyFao56 = std::function<std::optional<double>(const records::DailyRecord&)>;

struct ClimateTable {
  std::array<ClimateValues, kMonths> months{};  // [0] is January
  std::array<int, kMonths> dayCounts{};         // counted days per month
  std::array<int, kMonths> notObservedDays{};   // of them, days without any reading
  ClimateValues annual{};                       // the "M/T" row
  int countedDays = 0;                          // lines inside the period, any month (int:
                                                // a century of days would overflow 16 bits)
  DayMonth firstCountedDate{};                  // "DATA INICIAL" day and month
  DayMonth lastLineDate{};                      // "DATA FINAL" day and month: the file's last line
  int daysWithoutFao56 = 0;                     // counted days whose FAO-56 ETo has no value
  // The first and last day counted, as stored; both zero when no day is counted.
  records::Date firstCountedDay{};
  records::Date lastCountedDay{};
  ClimateByRule byRule{};
};

// Accumulates the lines of one station file for one report. Memory is fixed:
// each line is summed and forgotten.
class ClimateReportBuilder {
 public:
  // rememberedFirstCounted is the date the previous report counted first; it is
  // returned unchanged when this report counts no line. With dailyFao56, each day that joins
  // a month adds its FAO-56 ETo like the stored estimates; a day without one adds nothing and
  // is counted in daysWithoutFao56. Without it, etoFao56 stays 0.
  ClimateReportBuilder(ClimatePeriod period, DayMonth rememberedFirstCounted, DailyFao56 dailyFao56 = {});

  // One line of the station file, in file order.
  void add(const records::DailyRecord& record);

  // The shown values; the builder can go on taking lines afterwards.
  ClimateTable finish() const;

 private:
  ClimatePeriod period_;
  DailyFao56 dailyFao56_;
  ClimateTable sums_;  // months hold sums until finish()
  records::MonthRuleSums<kClimateQuantities> ruleSums_;
  // The last line, if counted and not the last day of its month: the month in progress.
  std::optional<records::RoundedDate> lastCountedUnfinished_;
};

}  // namespace report
