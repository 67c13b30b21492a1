#include "climate/daily_indices.h"

#include <algorithm>

#include "climate/elements.h"
#include "records/daily_record.h"
#include "records/date.h"

namespace climate {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kLead = 4;  // the days before a period that its first Rx5day reads

// The thresholds of ETCCDI's table 1.
constexpr double kFrost = 0;          // FD: Tmin < 0
constexpr double kSummerDay = 25;     // SU: Tmax > 25
constexpr double kTropicalNight = 20; // TR: Tmin > 20
constexpr double kHeavyRain = 10;     // R10mm
constexpr double kVeryHeavyRain = 20; // R20mm

bool lacks(const DayReadings& d, unsigned reads) {
  return ((reads & kMaxTemp) != 0 && records::isMissing(d.maxTemp)) ||
         ((reads & kMinTemp) != 0 && records::isMissing(d.minTemp)) ||
         ((reads & kRain) != 0 && records::isMissing(d.rain));
}

// The days of a period, the kLead days before it first, and the lengths of its months.
struct Period {
  std::vector<DayReadings> days;
  std::vector<int> monthLengths;
  bool severalMonths() const { return monthLengths.size() > 1; }
};

// Months `firstMonth` (0 or less: of the years before) to `lastMonth` of `year`.
Period periodOf(const DailySeries& series, int year, int firstMonth, int lastMonth) {
  Period period;
  for (int back = static_cast<int>(kLead); back >= 1; --back) period.days.push_back(series.at(1 - back, firstMonth, year));
  for (int month = firstMonth; month <= lastMonth; ++month) {
    const int m = (month + 11) % 12 + 1;
    const int y = year + (month - m) / 12;
    const int length = records::daysInMonth(m, y);
    period.monthLengths.push_back(length);
    for (int day = 1; day <= length; ++day) period.days.push_back(series.at(day, m, y));
  }
  return period;
}

bool complete(const Period& period, unsigned reads) {
  std::size_t at = kLead;
  int total = 0;
  for (int length : period.monthLengths) {
    int missing = 0;
    for (int k = 0; k < length; ++k) missing += lacks(period.days[at + static_cast<std::size_t>(k)], reads) ? 1 : 0;
    at += static_cast<std::size_t>(length);
    if (missing > kMostMissingDaysOfMonth) return false;
    total += missing;
  }
  return !period.severalMonths() || total <= kMostMissingDaysOfYear;
}

template <typename Take>
void eachDay(const Period& period, unsigned reads, Take take) {
  for (std::size_t i = kLead; i < period.days.size(); ++i)
    if (!lacks(period.days[i], reads)) take(period.days[i], i);
}

double countOf(const Period& period, unsigned reads, bool (*passes)(const DayReadings&)) {
  double n = 0;
  eachDay(period, reads, [&](const DayReadings& d, std::size_t) { n += passes(d) ? 1 : 0; });
  return n;
}

double extremeOf(const Period& period, unsigned reads, double (*value)(const DayReadings&), bool highest) {
  double result = kNone;
  eachDay(period, reads, [&](const DayReadings& d, std::size_t) {
    const double v = value(d);
    if (records::isMissing(result) || (highest ? v > result : v < result)) result = v;
  });
  return result;
}

// Rx5day: the rain of each day with the four before it, all five with a value.
double highestFiveDays(const Period& period) {
  double result = kNone;
  for (std::size_t i = kLead; i < period.days.size(); ++i) {
    double sum = 0;
    bool whole = true;
    for (std::size_t k = i - kLead; k <= i; ++k) {
      if (records::isMissing(period.days[k].rain)) whole = false;
      else sum += period.days[k].rain;
    }
    if (whole && (records::isMissing(result) || sum > result)) result = sum;
  }
  return result;
}

// The longest run of days that pass, a day without rain's value ending it.
double longestRun(const Period& period, bool wet) {
  int run = 0;
  int longest = 0;
  for (std::size_t i = kLead; i < period.days.size(); ++i) {
    const double rain = period.days[i].rain;
    if (records::isMissing(rain) || (rain >= kWetDayRain) != wet) run = 0;
    else longest = std::max(longest, ++run);
  }
  return longest;
}

double valueOf(DailyIndex index, const Period& period, double gddBase) {
  const unsigned reads = kDailyIndexTable[static_cast<std::size_t>(index)].reads;
  switch (index) {
    case DailyIndex::fd: return countOf(period, reads, [](const DayReadings& d) { return d.minTemp < kFrost; });
    case DailyIndex::su: return countOf(period, reads, [](const DayReadings& d) { return d.maxTemp > kSummerDay; });
    case DailyIndex::tr: return countOf(period, reads, [](const DayReadings& d) { return d.minTemp > kTropicalNight; });
    case DailyIndex::txx: return extremeOf(period, reads, [](const DayReadings& d) { return d.maxTemp; }, true);
    case DailyIndex::tnn: return extremeOf(period, reads, [](const DayReadings& d) { return d.minTemp; }, false);
    case DailyIndex::txn: return extremeOf(period, reads, [](const DayReadings& d) { return d.maxTemp; }, false);
    case DailyIndex::tnx: return extremeOf(period, reads, [](const DayReadings& d) { return d.minTemp; }, true);
    case DailyIndex::dtr: {
      double sum = 0;
      int n = 0;
      eachDay(period, reads, [&](const DayReadings& d, std::size_t) {
        sum += d.maxTemp - d.minTemp;
        ++n;
      });
      return n == 0 ? kNone : sum / n;
    }
    case DailyIndex::rx1day: return extremeOf(period, reads, [](const DayReadings& d) { return d.rain; }, true);
    case DailyIndex::rx5day: return highestFiveDays(period);
    case DailyIndex::sdii: {
      // No wet day gives no intensity (the ETCCDI's formula divides by their number).
      const double wetDays = countOf(period, reads, [](const DayReadings& d) { return d.rain >= kWetDayRain; });
      return wetDays == 0 ? kNone : valueOf(DailyIndex::prcptot, period, gddBase) / wetDays;
    }
    case DailyIndex::r10mm: return countOf(period, reads, [](const DayReadings& d) { return d.rain >= kHeavyRain; });
    case DailyIndex::r20mm:
      return countOf(period, reads, [](const DayReadings& d) { return d.rain >= kVeryHeavyRain; });
    case DailyIndex::cdd: return longestRun(period, false);
    case DailyIndex::cwd: return longestRun(period, true);
    case DailyIndex::prcptot: {
      double sum = 0;
      eachDay(period, reads, [&](const DayReadings& d, std::size_t) { sum += d.rain >= kWetDayRain ? d.rain : 0; });
      return sum;
    }
    case DailyIndex::gdd: {
      double sum = 0;
      eachDay(period, reads, [&](const DayReadings& d, std::size_t) {
        sum += std::max(0.0, (d.maxTemp + d.minTemp) / 2 - gddBase);
      });
      return sum;
    }
    case DailyIndex::veranico: return longestRun(period, false);
  }
  return kNone;
}

IndexRow rowOf(const Period& period, int year, int month, double gddBase, bool yearly) {
  IndexRow row{year, month, {}};
  row.values.fill(kNone);
  for (const DailyIndexInfo& info : kDailyIndexTable) {
    if (info.index == DailyIndex::veranico) continue;  // a period of its own
    if (!yearly && !info.monthly) continue;
    if (complete(period, info.reads)) row.values[static_cast<std::size_t>(info.index)] = valueOf(info.index, period, gddBase);
  }
  return row;
}

}  // namespace

std::vector<IndexRow> dailyIndices(const DailySeries& days, int firstYear, int lastYear, double gddBase) {
  std::vector<IndexRow> rows;
  for (int year = firstYear; year <= lastYear; ++year) {
    for (int month = 1; month <= 12; ++month) rows.push_back(rowOf(periodOf(days, year, month, month), year, month, gddBase, false));
    IndexRow whole = rowOf(periodOf(days, year, 1, 12), year, 0, gddBase, true);
    // The rainy season of the year: October to December of the year before, January to March.
    const Period season = periodOf(days, year, -2, 3);
    if (complete(season, kRain))
      whole.values[static_cast<std::size_t>(DailyIndex::veranico)] = valueOf(DailyIndex::veranico, season, gddBase);
    rows.push_back(whole);
  }
  return rows;
}

}  // namespace climate
