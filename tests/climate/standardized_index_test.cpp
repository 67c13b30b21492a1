// SPI and SPEI against values an independent implementation computed from the same monthly
// totals (fixtures/drought-indices/, origin noted there), and the distributions on worked values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "climate/distributions.h"
#include "climate/standardized_index.h"

namespace {

using climate::IndexKind;

const std::string kFixtures = std::string(SOLANTA_TEST_DIR) + "/climate/fixtures/drought-indices/";

// The cells of a CSV file without its header; an empty cell is NaN.
std::vector<std::vector<double>> readCsv(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) row.push_back(cell.empty() ? climate::kEmpty : std::stod(cell));
    if (!line.empty() && line.back() == ',') row.push_back(climate::kEmpty);
    rows.push_back(row);
  }
  return rows;
}

struct Inputs {
  climate::MonthlySeries rain;
  climate::MonthlySeries eto;
};

Inputs readInputs() {
  const auto rows = readCsv(kFixtures + "inputs.csv");
  Inputs inputs;
  inputs.rain.first = inputs.eto.first = {static_cast<int>(rows.at(0).at(0)), static_cast<int>(rows.at(0).at(1))};
  for (const auto& row : rows) {
    inputs.rain.values.push_back(row.at(2));
    inputs.eto.values.push_back(row.size() > 3 ? row.at(3) : climate::kEmpty);
  }
  return inputs;
}

void expectLikeReference(const std::string& file, std::optional<climate::CalibrationYears> calibration) {
  const Inputs inputs = readInputs();
  const auto expected = readCsv(kFixtures + file);
  ASSERT_EQ(expected.size(), inputs.rain.values.size());
  const climate::MonthlySeries balance = climate::waterBalanceSeries(inputs.rain, inputs.eto);
  const int scales[] = {1, 3, 6, 12};
  int compared = 0;
  double worst = 0;
  for (int s = 0; s < 4; ++s) {
    for (IndexKind kind : {IndexKind::spi, IndexKind::spei}) {
      const climate::StandardizedSeries index = climate::standardizedIndex(
          kind == IndexKind::spi ? inputs.rain : balance, scales[s], kind, calibration);
      const std::size_t column = 2 + static_cast<std::size_t>(s) + (kind == IndexKind::spei ? 4 : 0);
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const double want = column < expected[i].size() ? expected[i][column] : climate::kEmpty;
        const double got = index.values[i];
        SCOPED_TRACE(file + " row " + std::to_string(i + 2) + " column " + std::to_string(column + 1));
        if (std::isnan(want)) {
          EXPECT_TRUE(std::isnan(got)) << got;
        } else {
          EXPECT_NEAR(got, want, 0.01);
          worst = std::max(worst, std::fabs(got - want));
          ++compared;
        }
      }
    }
  }
  EXPECT_EQ(compared, 2735);  // every cell with a value; the empty ones are empty here too
  std::printf("%s: largest difference %.6f\n", file.c_str(), worst);
}

TEST(StandardizedIndex, MatchesTheReferenceOverTheWholeRecord) { expectLikeReference("expected.csv", std::nullopt); }

TEST(StandardizedIndex, MatchesTheReferenceCalibratedOn1991To2020) {
  expectLikeReference("expected-calibration-1991-2020.csv", climate::CalibrationYears{1991, 2020});
}

TEST(Distributions, InverseNormalAtKnownQuantiles) {
  EXPECT_NEAR(climate::inverseStandardNormal(0.5), 0, 1e-15);
  EXPECT_NEAR(climate::inverseStandardNormal(0.975), 1.959963984540054, 1e-12);
  EXPECT_NEAR(climate::inverseStandardNormal(0.001), -3.090232306167813, 1e-12);
  EXPECT_NEAR(climate::inverseStandardNormal(1e-10), -6.361340902404056, 1e-9);
  EXPECT_EQ(climate::boundedStandardNormal(0), -3.09);
  EXPECT_EQ(climate::boundedStandardNormal(1), 3.09);
}

TEST(Distributions, IncompleteGammaAtKnownValues) {
  // P(1, x) = 1 - e^-x; P(0.5, x) = erf(sqrt x); both sides of x = a + 1.
  for (double x : {0.1, 1.0, 2.5, 10.0}) {
    EXPECT_NEAR(climate::regularizedGammaP(1, x), 1 - std::exp(-x), 1e-14);
    EXPECT_NEAR(climate::regularizedGammaP(0.5, x), std::erf(std::sqrt(x)), 1e-14);
  }
  EXPECT_EQ(climate::regularizedGammaP(3, 0), 0);
}

// McKee's mixed distribution: a zero sum gets the share of zeros, which is above one half
// when most of the sample is zero, so a dry month of a dry season is no drought.
TEST(Distributions, ZeroSumsTakeTheShareOfZeros) {
  std::vector<double> sample(14, 0.0);
  for (double x : {3.0, 8.0, 1.0, 12.0, 5.0, 2.0}) sample.push_back(x);
  const auto fit = climate::fitGamma(sample);
  ASSERT_TRUE(fit);
  EXPECT_DOUBLE_EQ(fit->zeroShare, 0.7);
  EXPECT_NEAR(climate::boundedStandardNormal(climate::mixedGammaProbability(0, *fit)), 0.524400512708041, 1e-9);
  // Too small a sample, or one positive value only: no fit.
  EXPECT_FALSE(climate::fitGamma(std::vector<double>(9, 4.0)));
  std::vector<double> onePositive(12, 0.0);
  onePositive.push_back(7);
  onePositive.push_back(7);
  EXPECT_FALSE(climate::fitGamma(onePositive));
}

// Thom's estimate on a sample worked by hand: mean 4, mean ln x = (ln 2 + ln 4 + ln 6) / 3.
TEST(Distributions, ThomsEstimateOfTheGammaShape) {
  std::vector<double> sample;
  for (int i = 0; i < 4; ++i)
    for (double x : {2.0, 4.0, 6.0}) sample.push_back(x);
  const auto fit = climate::fitGamma(sample);
  ASSERT_TRUE(fit);
  const double a = std::log(4.0) - (std::log(2.0) + std::log(4.0) + std::log(6.0)) / 3;
  const double shape = (1 + std::sqrt(1 + 4 * a / 3)) / (4 * a);
  EXPECT_NEAR(fit->shape, shape, 1e-12);
  EXPECT_NEAR(fit->scale, 4 / shape, 1e-12);
  EXPECT_EQ(fit->zeroShare, 0);
}

// Below the fitted lower bound the log-logistic gives 0, and the index the limit.
TEST(Distributions, LogLogisticBelowItsBound) {
  std::vector<double> sample;
  for (int i = 0; i < 30; ++i) sample.push_back(-50 + 7.3 * i + (i % 3) * 4.1);
  const auto fit = climate::fitLogLogistic(sample);
  ASSERT_TRUE(fit);
  ASSERT_GT(fit->beta, 0);
  EXPECT_EQ(climate::logLogisticProbability(fit->origin - 1, *fit), 0);
  EXPECT_EQ(climate::boundedStandardNormal(climate::logLogisticProbability(fit->origin - 1, *fit)), -3.09);
  EXPECT_FALSE(climate::fitLogLogistic(std::vector<double>(12, 5.0)));
}

TEST(MonthlySeries, SumsOfKMonthsStopAtAnEmptyMonth) {
  const std::vector<double> values = {1, 2, 3, climate::kEmpty, 5, 6, 7};
  const std::vector<double> sums = climate::movingSums(values, 3);
  ASSERT_EQ(sums.size(), values.size());
  for (std::size_t i : {0u, 1u, 3u, 4u, 5u}) EXPECT_TRUE(std::isnan(sums[i])) << i;
  EXPECT_EQ(sums[2], 6);
  EXPECT_EQ(sums[6], 18);
  EXPECT_EQ(climate::monthAfter({1990, 11}, 3), (climate::YearMonth{1991, 2}));
}

}  // namespace
