#include "climate/standardized_index.h"

#include <algorithm>

namespace climate {

namespace {

MonthFit fitOf(const std::vector<double>& sample, IndexKind kind) {
  if (kind == IndexKind::spi) {
    if (std::optional<GammaFit> fit = fitGamma(sample)) return *fit;
  } else if (std::optional<LogLogisticFit> fit = fitLogLogistic(sample)) {
    return *fit;
  }
  return std::monostate{};
}

double indexOf(double sum, const MonthFit& fit) {
  if (const auto* gamma = std::get_if<GammaFit>(&fit)) return boundedStandardNormal(mixedGammaProbability(sum, *gamma));
  if (const auto* logistic = std::get_if<LogLogisticFit>(&fit))
    return boundedStandardNormal(logLogisticProbability(sum, *logistic));
  return kEmpty;
}

}  // namespace

StandardizedSeries standardizedIndex(const MonthlySeries& series, int k, IndexKind kind,
                                     std::optional<CalibrationYears> calibration) {
  StandardizedSeries result;
  result.first = series.first;
  result.sums = movingSums(series.values, k);
  result.values.assign(result.sums.size(), kEmpty);
  std::array<std::vector<double>, 12> samples;
  for (std::size_t i = 0; i < result.sums.size(); ++i) {
    if (isEmpty(result.sums[i])) continue;
    const YearMonth month = series.monthAt(i);
    if (calibration && (month.year < calibration->first || month.year > calibration->last)) continue;
    samples[static_cast<std::size_t>(month.month - 1)].push_back(result.sums[i]);
  }
  for (std::size_t m = 0; m < 12; ++m) result.fits[m] = fitOf(samples[m], kind);
  for (std::size_t i = 0; i < result.sums.size(); ++i) {
    if (isEmpty(result.sums[i])) continue;
    result.values[i] = indexOf(result.sums[i], result.fits[static_cast<std::size_t>(series.monthAt(i).month - 1)]);
  }
  return result;
}

MonthlySeries waterBalanceSeries(const MonthlySeries& rain, const MonthlySeries& eto) {
  MonthlySeries balance{rain.first, std::vector<double>(rain.values.size(), kEmpty)};
  for (std::size_t i = 0; i < rain.values.size() && i < eto.values.size(); ++i)
    balance.values[i] = rain.values[i] - eto.values[i];  // an empty term leaves it empty
  return balance;
}

}  // namespace climate
