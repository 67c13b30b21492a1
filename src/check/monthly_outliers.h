// Values far from the mean of their calendar month over a record: the temperatures, the pan
// and the wind more than 4 standard deviations away. One pass in fixed memory.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "records/record_fields.h"
#include "records/date.h"

namespace check {

// The limit, in standard deviations of the calendar month over the record.
inline constexpr double kOutlierDeviations = 4;

// Up to this many of the highest and of the lowest values of each month and reading are
// kept while the record is read; an outlier is always among them unless a month has more
// outliers on one side than this (then `more` says so: the farthest value let go is one).
inline constexpr std::size_t kKeptExtremes = 32;

// The readings compared: their places in the nineteen fields of a station line.
inline constexpr std::array<std::size_t, 6> kOutlierFields{
    records::fieldIndex(&records::DailyRecord::dryBulbTemp),    records::fieldIndex(&records::DailyRecord::wetBulbTemp),
    records::fieldIndex(&records::DailyRecord::maxTemp),        records::fieldIndex(&records::DailyRecord::minTemp),
    records::fieldIndex(&records::DailyRecord::panEvaporation), records::fieldIndex(&records::DailyRecord::wind)};

struct Outlier {
  long line = 0;
  records::Date date{};
  std::size_t field = 0;   // among the nineteen
  double value = 0;
  std::size_t month = 0;   // 0 for January
  double mean = 0;
  double deviation = 0;    // the month's standard deviation (of the population)
};

struct OutlierResult {
  std::vector<Outlier> outliers;  // by line, then field

  // Months and readings with more outliers on one side than kKeptExtremes: only the
  // farthest are listed.
  struct Overflow {
    std::size_t month = 0;
    std::size_t field = 0;
    bool high = true;  // above the mean; below it otherwise
  };
  std::vector<Overflow> more;
};

class MonthlyOutliers {
 public:
  // A day of the record; a day whose month is outside 1-12 joins no month.
  void add(const records::DailyRecord& day, long line);

  OutlierResult finish() const;

 private:
  struct Kept {
    double value = 0;
    long line = 0;
    records::Date date{};
  };
  // The kKeptExtremes values farthest to one side (largest when `high`), unordered, and the
  // farthest of the values not kept.
  struct Extremes {
    std::array<Kept, kKeptExtremes> kept{};
    std::size_t size = 0;
    std::size_t leastExtreme = 0;  // index of the kept value nearest the middle, once full
    bool dropped = false;
    double farthestDropped = 0;
    void offer(const Kept& candidate, bool high);
  };
  // Welford's running mean and sum of squared deviations, with the extremes of both sides.
  struct Series {
    long count = 0;
    double mean = 0;
    double squaredDeviations = 0;
    Extremes high;
    Extremes low;
  };
  std::array<std::array<Series, kOutlierFields.size()>, 12> series_{};
};

}  // namespace check
