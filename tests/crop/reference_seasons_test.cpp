// The two reference seasons: every day of the balance against the values of an independent
// implementation of FAO-56 chapters 7-8 (tests/crop/fixtures/README.md).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "crop/season.h"

namespace {

using Row = std::map<std::string, std::string>;

std::vector<Row> readCsv(const std::string& path) {
  std::ifstream in(path);
  std::vector<Row> rows;
  std::string line;
  std::vector<std::string> header;
  auto split = [](const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    return fields;
  };
  if (std::getline(in, line)) header = split(line);
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = split(line);
    Row row;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

double number(const Row& row, const std::string& column) { return std::stod(row.at(column)); }

struct ReferenceCase {
  const char* folder;
  crop::SeasonSettings settings;
};

crop::SeasonSettings soybeanOnClay() {
  crop::SeasonSettings s;
  s.coefficients = {0.15, 1.10, 0.30};
  s.stages = {20, 30, 60, 25};
  s.maxHeightM = 0.75;
  s.initialRootDepthM = 0.2;
  s.maxRootDepthM = 0.8;
  s.depletionFraction = 0.50;
  s.soil = {0.36, 0.22, 10, 0.10};
  s.irrigation = crop::IrrigationMode::automatic;
  s.efficiencyPercent = 85;
  return s;
}

crop::SeasonSettings rainfedMaizeOnSandyLoam() {
  crop::SeasonSettings s;
  s.coefficients = {0.15, 1.15, 0.50};
  s.stages = {20, 35, 40, 30};
  s.maxHeightM = 2.0;
  s.initialRootDepthM = 0.2;
  s.maxRootDepthM = 1.0;
  s.depletionFraction = 0.55;
  s.soil = {0.23, 0.11, 8, 0.10};
  return s;
}

std::vector<crop::WeatherDay> weatherOf(const std::vector<Row>& rows) {
  std::vector<crop::WeatherDay> days;
  for (const Row& row : rows)
    days.push_back({true, number(row, "eto"), number(row, "rain"), number(row, "rhmin"), number(row, "u2")});
  return days;
}

class ReferenceSeason : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceSeason, EveryDayAsTheIndependentBalance) {
  const std::string folder = std::string(SOLANTA_TEST_DIR) + "/crop/fixtures/" + GetParam().folder;
  const std::vector<Row> expected = readCsv(folder + "/expected.csv");
  const std::vector<Row> weather = readCsv(folder + "/weather.csv");
  ASSERT_FALSE(expected.empty());
  const crop::Season season = crop::runSeason(GetParam().settings, weatherOf(weather));
  EXPECT_EQ(season.end, crop::SeasonEnd::harvest);
  ASSERT_EQ(season.days.size(), expected.size());
  // The expected values are printed with 6 decimals; the bar is 0.01 mm.
  constexpr double kPrinted = 2e-6;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const crop::SeasonDay& d = season.days[i];
    const Row& e = expected[i];
    SCOPED_TRACE(e.at("date"));
    EXPECT_NEAR(*d.basal, number(e, "kcb"), kPrinted);
    EXPECT_NEAR(*d.maxCoefficient, number(e, "kcmax"), kPrinted);
    EXPECT_NEAR(d.heightM, number(e, "h"), kPrinted);
    EXPECT_NEAR(*d.coveredFraction, number(e, "fc"), kPrinted);
    EXPECT_NEAR(*d.exposedWetted, number(e, "few"), kPrinted);
    EXPECT_NEAR(*d.reduction, number(e, "kr"), kPrinted);
    EXPECT_NEAR(*d.evaporation, number(e, "ke"), kPrinted);
    EXPECT_NEAR(d.etc, number(e, "etc"), kPrinted);
    EXPECT_NEAR(d.depletionFraction, number(e, "p"), kPrinted);
    EXPECT_NEAR(d.rootDepthM, number(e, "zr"), kPrinted);
    EXPECT_NEAR(d.totalAvailable, number(e, "taw"), kPrinted);
    EXPECT_NEAR(d.readilyAvailable, number(e, "raw"), kPrinted);
    EXPECT_NEAR(d.stress, number(e, "ks"), kPrinted);
    EXPECT_NEAR(d.etcAdjusted, number(e, "etcadj"), kPrinted);
    EXPECT_NEAR(d.irrigationGross, number(e, "irrigation"), kPrinted);
    EXPECT_NEAR(d.irrigationNet, number(e, "irrigation_net"), kPrinted);
    EXPECT_NEAR(d.percolation, number(e, "dp"), kPrinted);
    EXPECT_NEAR(d.rootDepletion, number(e, "dr"), kPrinted);
    EXPECT_NEAR(*d.surfaceDepletion, number(e, "de"), kPrinted);
  }
}

INSTANTIATE_TEST_SUITE_P(Fao56Cases, ReferenceSeason,
                         ::testing::Values(ReferenceCase{"soja-argila-auto", soybeanOnClay()},
                                           ReferenceCase{"milho-franco-arenoso-sequeiro", rainfedMaizeOnSandyLoam()}),
                         [](const ::testing::TestParamInfo<ReferenceCase>& param) {
                           std::string name = param.param.folder;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
