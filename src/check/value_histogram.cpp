// Bins, quantiles and biweight statistics of a reading's values.
#include "check/value_histogram.h"

#include <cmath>

namespace check {

std::size_t HistogramGrid::binOf(double value) const {
  const double position = std::round((value - lowest) / step);
  if (!(position > 0)) return 0;
  if (position >= static_cast<double>(bins - 1)) return bins - 1;
  return static_cast<std::size_t>(position);
}

void ValueHistogram::merge(const ValueHistogram& other) {
  for (std::size_t b = 0; b < counts_.size() && b < other.counts_.size(); ++b) counts_[b] += other.counts_[b];
  total_ += other.total_;
}

double ValueHistogram::quantile(double q) const {
  if (total_ == 0) return 0;
  const double wanted = q * static_cast<double>(total_);
  double seen = 0;
  for (std::size_t b = 0; b < counts_.size(); ++b) {
    seen += counts_[b];
    if (seen >= wanted && counts_[b] > 0) return grid_.valueOf(b);
  }
  return grid_.valueOf(counts_.size() - 1);
}

Biweight biweightOf(const ValueHistogram& values) {
  const double median = values.quantile(0.5);
  // The median of the absolute deviations, from the same bins.
  const HistogramGrid& grid = values.grid();
  ValueHistogram deviations({0, grid.step, grid.bins});
  for (std::size_t b = 0; b < grid.bins; ++b)
    if (values.count(b) > 0) deviations.add(std::fabs(grid.valueOf(b) - median), values.count(b));
  double mad = deviations.quantile(0.5);
  if (!(mad > 0)) mad = grid.step / 2;  // half the values in one bin: its width is the spread left

  double meanNumerator = 0, meanDenominator = 0;
  double scaleNumerator = 0, scaleDenominator = 0;
  for (std::size_t b = 0; b < grid.bins; ++b) {
    const double n = values.count(b);
    if (n == 0) continue;
    const double x = grid.valueOf(b) - median;
    const double uMean = x / (7.5 * mad);
    if (std::fabs(uMean) < 1) {
      const double w = (1 - uMean * uMean) * (1 - uMean * uMean);
      meanNumerator += n * w * x;
      meanDenominator += n * w;
    }
    const double u = x / (9 * mad);
    if (std::fabs(u) < 1) {
      const double v = 1 - u * u;
      scaleNumerator += n * x * x * v * v * v * v;
      scaleDenominator += n * v * (1 - 5 * u * u);
    }
  }
  Biweight result;
  result.mean = median + (meanDenominator > 0 ? meanNumerator / meanDenominator : 0);
  if (std::fabs(scaleDenominator) > 0)
    result.scale = std::sqrt(static_cast<double>(values.total()) * scaleNumerator) / std::fabs(scaleDenominator);
  return result;
}

}  // namespace check
