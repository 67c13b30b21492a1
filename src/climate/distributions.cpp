#include "climate/distributions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace climate {

namespace {

constexpr double kEpsilon = 1e-15;
constexpr double kTiny = 1e-300;
constexpr int kMostTerms = 1000;

// The factor x^a e^-x / Gamma(a) of both expansions.
double gammaPrefactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// P(a, x) by its series, A&S 6.5.29: converges fast for x < a + 1.
double gammaSeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMostTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * gammaPrefactor(a, x);
}

// Q(a, x) = 1 - P(a, x) by its continued fraction, A&S 6.5.31, evaluated by Lentz's method.
double gammaContinuedFraction(double a, double x) {
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < kMostTerms; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < kEpsilon) break;
  }
  return h * gammaPrefactor(a, x);
}

// Gamma(1 + 1/beta) Gamma(1 - 1/beta) = (pi/beta) / sin(pi/beta), |beta| > 1 (Euler's
// reflection formula).
double gammaProduct(double beta) {
  const double t = std::numbers::pi / beta;
  return t / std::sin(t);
}

constexpr std::size_t kLeastSample = 10;
// Below this |kappa| the sample counts as symmetric: the logistic distribution.
constexpr double kSymmetric = 1e-9;

}  // namespace

double regularizedGammaP(double a, double x) {
  if (!(x > 0)) return 0;
  if (std::isinf(x)) return 1;
  return x < a + 1 ? gammaSeries(a, x) : 1 - gammaContinuedFraction(a, x);
}

double inverseStandardNormal(double p) {
  // P. J. Acklam, "An algorithm for computing the inverse normal cumulative distribution
  // function" (2003): a rational function in the centre, another in each tail.
  static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                 1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                 6.680131188771972e+01, -1.328068155288572e+01};
  static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                 -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                 3.754408661907416e+00};
  constexpr double kLowTail = 0.02425;
  if (!(p > 0)) return -HUGE_VAL;
  if (!(p < 1)) return HUGE_VAL;
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  };
  double x = 0;
  if (p < kLowTail) {
    x = tail(std::sqrt(-2 * std::log(p)));
  } else if (p > 1 - kLowTail) {
    x = -tail(std::sqrt(-2 * std::log1p(-p)));
  } else {
    const double q = p - 0.5;
    const double r = q * q;
    x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
        (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
  }
  // One step of Halley's method on Phi(x) - p, Phi(x) = erfc(-x / sqrt 2) / 2.
  const double e = 0.5 * std::erfc(-x / std::numbers::sqrt2) - p;
  const double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
  return x - u / (1 + x * u / 2);
}

std::optional<GammaFit> fitGamma(const std::vector<double>& sample) {
  if (sample.size() < kLeastSample) return std::nullopt;
  double sum = 0;
  double logSum = 0;
  int positive = 0;
  int zeros = 0;
  double firstPositive = 0;
  bool different = false;
  for (double x : sample) {
    if (!(x > 0)) {
      ++zeros;
      continue;
    }
    if (positive == 0) firstPositive = x;
    else if (x != firstPositive) different = true;
    ++positive;
    sum += x;
    logSum += std::log(x);
  }
  if (!different) return std::nullopt;
  const double mean = sum / positive;
  const double a = std::log(mean) - logSum / positive;
  GammaFit fit;
  fit.sampleSize = static_cast<int>(sample.size());
  fit.zeroShare = static_cast<double>(zeros) / static_cast<double>(sample.size());
  fit.shape = (1 + std::sqrt(1 + 4 * a / 3)) / (4 * a);
  fit.scale = mean / fit.shape;
  return fit;
}

double mixedGammaProbability(double sum, const GammaFit& fit) {
  if (!(sum > 0)) return fit.zeroShare;
  return fit.zeroShare + (1 - fit.zeroShare) * regularizedGammaP(fit.shape, sum / fit.scale);
}

std::optional<LogLogisticFit> fitLogLogistic(std::vector<double> sample) {
  if (sample.size() < kLeastSample) return std::nullopt;
  std::sort(sample.begin(), sample.end());
  const auto n = static_cast<double>(sample.size());
  double b0 = 0;
  double b1 = 0;
  double b2 = 0;
  for (std::size_t k = 0; k < sample.size(); ++k) {
    const auto i = static_cast<double>(k);  // i - 1 of the 1-based rank
    b0 += sample[k];
    b1 += sample[k] * i / (n - 1);
    b2 += sample[k] * i * (i - 1) / ((n - 1) * (n - 2));
  }
  b0 /= n;
  b1 /= n;
  b2 /= n;
  const double l2 = 2 * b1 - b0;
  if (!(l2 > 0)) return std::nullopt;  // every value alike
  LogLogisticFit fit;
  fit.sampleSize = static_cast<int>(sample.size());
  fit.kappa = -(6 * b2 - 6 * b1 + b0) / l2;
  if (!(std::fabs(fit.kappa) < 1)) return std::nullopt;
  const double w0 = b0;
  const double w1 = b0 - b1;
  const double w2 = b0 - 2 * b1 + b2;
  fit.beta = (2 * w1 - w0) / (6 * w1 - w0 - 6 * w2);
  if (std::fabs(fit.kappa) < kSymmetric) {
    fit.a = l2;  // the limit of l2 sin(k pi) / (k pi)
    fit.xi = b0;
    fit.beta = HUGE_VAL;
    fit.alpha = HUGE_VAL;
    fit.origin = -HUGE_VAL;
    return fit;
  }
  const double kPi = fit.kappa * std::numbers::pi;
  fit.a = l2 * std::sin(kPi) / kPi;
  fit.xi = b0 - fit.a * (1 / fit.kappa - std::numbers::pi / std::sin(kPi));
  const double product = gammaProduct(fit.beta);
  fit.alpha = (w0 - 2 * w1) * fit.beta / product;
  fit.origin = w0 - fit.alpha * product;
  return fit;
}

double logLogisticProbability(double value, const LogLogisticFit& fit) {
  double y = (value - fit.xi) / fit.a;
  if (std::fabs(fit.kappa) >= kSymmetric) {
    const double inner = 1 - fit.kappa * (value - fit.xi) / fit.a;
    if (!(inner > 0)) return fit.kappa < 0 ? 0 : 1;  // beyond the bound
    y = -std::log(inner) / fit.kappa;
  }
  return 1 / (1 + std::exp(-y));
}

double boundedStandardNormal(double probability) {
  return std::clamp(inverseStandardNormal(probability), -kIndexLimit, kIndexLimit);
}

}  // namespace climate
