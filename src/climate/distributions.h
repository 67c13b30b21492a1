// The distribution functions the drought indices use: the gamma distribution (SPI), the
// three-parameter log-logistic distribution (SPEI) and the inverse of the standard normal.
#pragma once

#include <optional>
#include <vector>

namespace climate {

// The regularized lower incomplete gamma function P(a, x), a > 0, x >= 0: the gamma
// distribution's F at x / scale. Series for x < a + 1, continued fraction beyond
// (Abramowitz and Stegun 6.5.29 and 6.5.31), each to double precision.
double regularizedGammaP(double a, double x);

// The inverse of the standard normal distribution, p in (0, 1): Acklam's rational
// approximation (relative error 1.15e-9) refined by one step of Halley's method on
// erfc, which takes it to about 1e-15.
double inverseStandardNormal(double p);

// A gamma distribution with the share of zeros (McKee et al. 1993, the mixed distribution):
// H(x) = q + (1 - q) G(x; shape, scale) for x > 0, H(0) = q.
struct GammaFit {
  double zeroShare = 0;  // q: sums equal to 0 over the sample
  double shape = 0;      // alpha
  double scale = 0;      // beta, mm
  int sampleSize = 0;    // every sum of the sample, zeros included
};

// The fit of a sample of sums (mm, none negative or empty): q from the zeros, the gamma
// distribution of the positive sums by Thom's (1958) approximation of maximum likelihood,
// A = ln(mean) - mean(ln x), shape = (1 + sqrt(1 + 4A/3)) / (4A), scale = mean / shape.
// None for fewer than 10 sums or fewer than two different positive sums.
std::optional<GammaFit> fitGamma(const std::vector<double>& sample);

// H of a sum under the fit.
double mixedGammaProbability(double sum, const GammaFit& fit);

// A three-parameter log-logistic distribution (Vicente-Serrano et al. 2010, eq. 4):
// F(x) = 1 / (1 + (alpha / (x - origin))^beta). A sample skewed to the right gives beta > 0
// and a lower bound at the origin; one skewed to the left gives beta < 0 (alpha < 0 too) and
// an upper bound there. The same distribution is Hosking's generalized logistic, kept
// beside it: F(x) = 1 / (1 + e^-y), y = -ln(1 - kappa (x - xi) / a) / kappa, with
// kappa = -1/beta, which also holds the symmetric sample (kappa = 0, y = (x - xi) / a).
struct LogLogisticFit {
  double alpha = 0;   // scale, mm
  double beta = 0;    // shape; infinite for a symmetric sample
  double origin = 0;  // gamma, the bound, mm
  double xi = 0;      // generalized logistic: location, mm
  double a = 0;       // scale, mm
  double kappa = 0;   // shape
  int sampleSize = 0;
};

// The fit of a sample (mm; negative values are sums of rain less ETo) by the unbiased
// probability-weighted moments of the sorted sample x(1) <= ... <= x(n) (Hosking 1990):
// b0 the mean, b1 = (1/n) sum x(i) (i-1)/(n-1), b2 = (1/n) sum x(i) (i-1)(i-2)/((n-1)(n-2)).
// Vicente-Serrano et al. (2010) eqs. 5-7 with w0 = b0, w1 = b0 - b1, w2 = b0 - 2 b1 + b2:
// beta = (2 w1 - w0) / (6 w1 - w0 - 6 w2), alpha = (w0 - 2 w1) beta / (G(1 + 1/beta)
// G(1 - 1/beta)), origin = w0 - alpha G(1 + 1/beta) G(1 - 1/beta); and by L-moments
// (Hosking 1997, the generalized logistic): l1 = b0, l2 = 2 b1 - b0, t3 = (6 b2 - 6 b1 + b0)
// / l2, kappa = -t3, a = l2 sin(kappa pi) / (kappa pi), xi = l1 - a (1/kappa - pi /
// sin(kappa pi)). None for fewer than 10 values or every value alike.
std::optional<LogLogisticFit> fitLogLogistic(std::vector<double> sample);

// F of a value under the fit: 0 below a lower bound, 1 above an upper one.
double logLogisticProbability(double value, const LogLogisticFit& fit);

// The standardized value of a probability, held within [-3.09, 3.09], the values of
// probabilities 0.001 and 0.999: a sum beyond the fitted bound (probability 0 or 1) gets
// the limit, not an infinity.
inline constexpr double kIndexLimit = 3.09;
double boundedStandardNormal(double probability);

}  // namespace climate
