// Running monthly statistics and the extremes kept for the 4-sigma check.
#include "check/monthly_outliers.h"

#include <algorithm>
#include <cmath>

#include "records/date.h"

namespace check {

namespace {

// True when a lies farther to the side than b (higher when high, lower otherwise).
bool beyond(double a, double b, bool high) { return high ? a > b : a < b; }

}  // namespace

void MonthlyOutliers::Extremes::offer(const Kept& candidate, bool high) {
  if (size < kept.size()) {
    kept[size++] = candidate;
    if (size < kept.size()) return;
  } else {
    const bool keep = beyond(candidate.value, kept[leastExtreme].value, high);
    const double letGo = keep ? kept[leastExtreme].value : candidate.value;
    if (!dropped || beyond(letGo, farthestDropped, high)) farthestDropped = letGo;
    dropped = true;
    if (!keep) return;
    kept[leastExtreme] = candidate;
  }
  leastExtreme = 0;
  for (std::size_t i = 1; i < size; ++i)
    if (beyond(kept[leastExtreme].value, kept[i].value, high)) leastExtreme = i;
}

void MonthlyOutliers::add(const records::DailyRecord& day, long line) {
  const std::optional<std::size_t> month = records::monthSlot(day.month);
  if (!month) return;
  const auto values = records::values(day);
  for (std::size_t f = 0; f < kOutlierFields.size(); ++f) {
    const double value = values[kOutlierFields[f]];
    if (records::isMissing(value)) continue;  // a reading not taken is no outlier, nor in the mean
    Series& s = series_[*month][f];
    ++s.count;
    const double delta = value - s.mean;
    s.mean += delta / static_cast<double>(s.count);
    s.squaredDeviations += delta * (value - s.mean);
    const Kept kept{value, line, {day.day, day.month, day.year}};
    s.high.offer(kept, true);
    s.low.offer(kept, false);
  }
}

OutlierResult MonthlyOutliers::finish() const {
  OutlierResult result;
  for (std::size_t month = 0; month < series_.size(); ++month) {
    for (std::size_t f = 0; f < kOutlierFields.size(); ++f) {
      const Series& s = series_[month][f];
      if (s.count < 2) continue;
      const double deviation = std::sqrt(s.squaredDeviations / static_cast<double>(s.count));
      if (!(deviation > 0)) continue;
      const double limit = kOutlierDeviations * deviation;
      for (const Extremes* side : {&s.high, &s.low}) {
        const bool high = side == &s.high;
        // A value kept on both sides (a month of few days) is judged on its own side only.
        auto isOutlier = [&](double value) { return high ? value - s.mean > limit : s.mean - value > limit; };
        for (std::size_t i = 0; i < side->size; ++i) {
          const Kept& k = side->kept[i];
          if (isOutlier(k.value))
            result.outliers.push_back({k.line, k.date, kOutlierFields[f], k.value, month, s.mean, deviation});
        }
        if (side->dropped && isOutlier(side->farthestDropped)) result.more.push_back({month, kOutlierFields[f], high});
      }
    }
  }
  std::sort(result.outliers.begin(), result.outliers.end(), [](const Outlier& a, const Outlier& b) {
    return a.line != b.line ? a.line < b.line : a.field < b.field;
  });
  return result;
}

}  // namespace check
