// The values of one reading on a fixed grid: counts in bins of the reading's resolution, so
// that robust statistics over a record of any length take the same small memory. A value
// lands in the bin nearest it; values beyond the grid's ends count in its end bins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace check {

struct HistogramGrid {
  double lowest = 0;  // the first bin's value
  double step = 0.1;
  std::size_t bins = 0;

  std::size_t binOf(double value) const;
  double valueOf(std::size_t bin) const { return lowest + static_cast<double>(bin) * step; }
};

class ValueHistogram {
 public:
  explicit ValueHistogram(const HistogramGrid& grid) : grid_(grid), counts_(grid.bins, 0) {}

  void add(double value, std::uint32_t times = 1) {
    counts_[grid_.binOf(value)] += times;
    total_ += times;
  }
  // Every value of `other` too (same grid).
  void merge(const ValueHistogram& other);

  long total() const { return total_; }
  const HistogramGrid& grid() const { return grid_; }
  std::uint32_t count(std::size_t bin) const { return counts_[bin]; }
  // How many values share the bin of `value`.
  std::uint32_t countOf(double value) const { return counts_[grid_.binOf(value)]; }

  // The value below which the share q (0-1) of the values lie (the bin's value).
  double quantile(double q) const;

 private:
  HistogramGrid grid_;
  std::vector<std::uint32_t> counts_;
  long total_ = 0;
};

// Tukey's biweight estimates of location and scale (Lanzante 1996, eqs. 6 and 9, with the
// censoring constants 7.5 and 9), computed from the bins. `scale` is 0 where the values do
// not spread (every value in one bin).
struct Biweight {
  double mean = 0;
  double scale = 0;
};
Biweight biweightOf(const ValueHistogram& values);

}  // namespace check
