// The ETCCDI indices that need no percentile (Zhang et al. 2011, "Indices for monitoring
// changes in extremes based on daily temperature and precipitation data", WIREs Climate
// Change 2: 851-870, table 1), the growing degree days and the longest dry spell of the
// rainy season ("veranico"), by month and by year.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "climate/daily_series.h"

namespace climate {

enum class DailyIndex : std::size_t {
  fd,        // frost days: Tmin < 0 degC
  su,        // summer days: Tmax > 25 degC
  tr,        // tropical nights: Tmin > 20 degC
  txx,       // highest Tmax
  tnn,       // lowest Tmin
  txn,       // lowest Tmax
  tnx,       // highest Tmin
  dtr,       // mean of Tmax - Tmin
  rx1day,    // highest one-day rain
  rx5day,    // highest rain of the five days ending on a day of the period
  sdii,      // rain of the wet days (>= 1 mm) over their number
  r10mm,     // days of at least 10 mm
  r20mm,     // days of at least 20 mm
  cdd,       // longest run of dry days (< 1 mm) within the calendar year
  cwd,       // longest run of wet days (>= 1 mm) within the calendar year
  prcptot,   // rain of the wet days
  gdd,       // sum of (Tmax + Tmin) / 2 - base over the days above the base
  veranico,  // longest run of dry days from 1 October of the year before to 31 March
};
inline constexpr std::size_t kDailyIndices = 18;

// Which readings of a day an index reads: a day lacking one of them is a missing day.
enum Readings : unsigned { kMaxTemp = 1, kMinTemp = 2, kRain = 4 };

struct DailyIndexInfo {
  DailyIndex index;
  std::string_view name;  // the ETCCDI's name ("Rx5day"); ours for the last two
  std::string_view unit;  // UTF-8
  unsigned reads;         // Readings
  bool monthly;           // also given for each month (the ETCCDI's CDD and CWD are yearly)
};

inline constexpr std::array<DailyIndexInfo, kDailyIndices> kDailyIndexTable{{
    {DailyIndex::fd, "FD", "dias", kMinTemp, true},
    {DailyIndex::su, "SU", "dias", kMaxTemp, true},
    {DailyIndex::tr, "TR", "dias", kMinTemp, true},
    {DailyIndex::txx, "TXx", "°C", kMaxTemp, true},
    {DailyIndex::tnn, "TNn", "°C", kMinTemp, true},
    {DailyIndex::txn, "TXn", "°C", kMaxTemp, true},
    {DailyIndex::tnx, "TNx", "°C", kMinTemp, true},
    {DailyIndex::dtr, "DTR", "°C", kMaxTemp | kMinTemp, true},
    {DailyIndex::rx1day, "Rx1day", "mm", kRain, true},
    {DailyIndex::rx5day, "Rx5day", "mm", kRain, true},
    {DailyIndex::sdii, "SDII", "mm/dia", kRain, true},
    {DailyIndex::r10mm, "R10mm", "dias", kRain, true},
    {DailyIndex::r20mm, "R20mm", "dias", kRain, true},
    {DailyIndex::cdd, "CDD", "dias", kRain, false},
    {DailyIndex::cwd, "CWD", "dias", kRain, false},
    {DailyIndex::prcptot, "PRCPTOT", "mm", kRain, true},
    {DailyIndex::gdd, "GDD", "°C dia", kMaxTemp | kMinTemp, true},
    {DailyIndex::veranico, "veranico", "dias", kRain, false},
}};

inline constexpr double kDefaultGddBase = 10.0;  // degC

// The ETCCDI's completeness rule: a month with more than 3 missing days gives no monthly
// value; a year with more than 15, or with a month past 3, no yearly value. The rainy
// season of the dry spell passes as a year does: at most 15 missing days over its six
// months and at most 3 in each.
inline constexpr int kMostMissingDaysOfMonth = 3;
inline constexpr int kMostMissingDaysOfYear = 15;

// The indices of one month (month 1-12) or of one year (month 0); NaN where missing.
struct IndexRow {
  int year = 0;
  int month = 0;
  std::array<double, kDailyIndices> values{};
};

// For each year from `firstYear` to `lastYear`: its twelve months, then the year.
std::vector<IndexRow> dailyIndices(const DailySeries& days, int firstYear, int lastYear, double gddBase);

}  // namespace climate
