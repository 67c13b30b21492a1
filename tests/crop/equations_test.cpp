// The equations of FAO-56 chapters 6-8 one by one: the paper's own worked examples where it
// has numbers (Example 27, Kc mid; Example 28, the Kc curve; Examples 31 and 35, the surface
// layer; the chapter 8 examples of TAW, RAW and Ks), with the paper's rounding as tolerance,
// and further figures worked by hand in their comments.
#include <gtest/gtest.h>

#include "crop/crop_coefficients.h"
#include "crop/crop_tables.h"
#include "crop/root_zone.h"
#include "crop/season_choice.h"

namespace {

TEST(CropCoefficients, Example27MaizeKcMidInAHumidAndAnAridClimate) {
  // Maize, Kc mid 1.20 in Table 12, h 2 m: Taipei (u2 1.3 m/s, RHmin 75 %) 1.07, Mocha (u2
  // 4.6 m/s, RHmin 44 %) 1.30, to the paper's two decimals (eq. 62).
  EXPECT_NEAR(crop::climateAdjusted(1.20, 1.3, 75, 2), 1.07, 0.005);
  EXPECT_NEAR(crop::climateAdjusted(1.20, 4.6, 44, 2), 1.30, 0.005);
}

TEST(CropCoefficients, Example28DryBeanKcCurve) {
  // Stages 25, 25, 30, 20 days; Kc 0.15, 1.19, 0.35 (eq. 66). The paper numbers the planting
  // day 1; its day i is day i here too, as the curve reads only the days gone by.
  const crop::StageLengths beans{25, 25, 30, 20};
  const crop::StageCoefficients kc{0.15, 1.19, 0.35};
  EXPECT_NEAR(crop::curveValue(20, beans, kc), 0.15, 0.005);
  EXPECT_NEAR(crop::curveValue(40, beans, kc), 0.77, 0.005);
  EXPECT_NEAR(crop::curveValue(70, beans, kc), 1.19, 0.005);
  EXPECT_NEAR(crop::curveValue(95, beans, kc), 0.56, 0.005);
}

TEST(CropCoefficients, Examples31And35TheSurfaceLayer) {
  // Example 35: sandy loam, theta FC 0.23, theta WP 0.10, Ze 0.1 m: TEW 18 mm (eq. 73); h 0.3 m,
  // u2 1.6 m/s, RHmin 35 %, Kcb 0.30: Kc max 1.21 (eq. 72).
  EXPECT_NEAR(crop::totalEvaporableWater(0.23, 0.10, 0.10), 18, 1e-9);
  EXPECT_NEAR(crop::maxCropCoefficient(0.30, 1.6, 35, 0.3), 1.21, 0.005);
  // Example 31: TEW 20 mm, REW 9 mm; with De 9.45 mm at the end of the day before, Kr 0.96 (eq. 74).
  EXPECT_NEAR(crop::evaporationReduction(20, 9, 9.45), 0.96, 0.005);
}

TEST(CropCoefficients, ClimateAdjustmentOfTheMidAndEndValues) {
  // u2 3 m/s, RHmin 30 %, h 2 m: [0.04 (3 - 2) - 0.004 (30 - 45)] (2/3)^0.3 = 0.1 x 0.88547,
  // rounded to 0.089: maize Kc mid 1.20 becomes 1.289 (eq. 62).
  EXPECT_NEAR(crop::climateTerm(3, 30, 2), 0.088547, 1e-6);
  EXPECT_DOUBLE_EQ(crop::climateAdjusted(1.20, 3, 30, 2), 1.20 + 0.089);
  // Outside 1-6 m/s and 20-80 % the equation holds its bounds: u2 8 counts as 6, RHmin 95 as 80.
  EXPECT_DOUBLE_EQ(crop::climateTerm(8, 95, 3), 0.04 * 4 - 0.004 * 35);
  // A crop left to dry in the field (Kc end below 0.45) keeps its table value (eq. 65).
  EXPECT_DOUBLE_EQ(crop::climateAdjusted(0.35, 4, 20, 2), 0.35);
  // A humid, calm mid-season lowers the value: u2 1 m/s, RHmin 80 %, h 0.75 m gives
  // [-0.04 - 0.14] (0.25)^0.3 = -0.18 x 0.65975 = -0.119; soybean Kcb mid 1.10 -> 0.981.
  EXPECT_DOUBLE_EQ(crop::climateAdjusted(1.10, 1, 80, 0.75), 1.10 - 0.119);
}

TEST(CropCoefficients, TheCurveOfTheFourStages) {
  // Dry beans (Tables 11 and 17): 20, 30, 40, 20 days; Kcb 0.15, 1.10, 0.25.
  const crop::StageLengths beans{20, 30, 40, 20};
  const crop::StageCoefficients kcb{0.15, 1.10, 0.25};
  const struct {
    int day;
    crop::Stage stage;
    double kcb;
  } days[] = {
      {0, crop::Stage::initial, 0.15},       {20, crop::Stage::initial, 0.15},
      {35, crop::Stage::development, 0.625},  // 0.15 + 15/30 (1.10 - 0.15), eq. 66
      {50, crop::Stage::development, 1.10},  {51, crop::Stage::mid, 1.10},
      {90, crop::Stage::mid, 1.10},          {100, crop::Stage::late, 0.675},  // 1.10 - 10/20 (1.10 - 0.25)
      {110, crop::Stage::late, 0.25},
  };
  for (const auto& d : days) {
    SCOPED_TRACE(d.day);
    EXPECT_EQ(crop::stageOfDay(d.day, beans), d.stage);
    EXPECT_NEAR(crop::curveValue(d.day, beans, kcb), d.kcb, 1e-12);
  }
  // Height and roots follow the curve up and keep their full value through the late season.
  EXPECT_DOUBLE_EQ(crop::growthFraction(0.625, kcb, 35, beans, 0), 0.5);
  EXPECT_DOUBLE_EQ(crop::growthFraction(0.675, kcb, 100, beans, 1), 1);
  // A curve that does not rise grows by the days of development.
  EXPECT_DOUBLE_EQ(crop::growthFraction(0.9, {0.9, 0.9, 0.9}, 35, beans, 0), 0.5);
}

TEST(CropCoefficients, EvaporationOnTheDayAfterAWetting) {
  // u2 2 m/s, RHmin 45 %: Kc max = max(1.2, Kcb + 0.05) = 1.2 (eq. 72).
  const double kcMax = crop::maxCropCoefficient(0.30, 2, 45, 0.3);
  EXPECT_DOUBLE_EQ(kcMax, 1.2);
  // fc = ((0.30 - 0.15) / (1.2 - 0.15))^(1 + 0.5 x 0.3) = 0.142857^1.15 = 0.10670 (eq. 76).
  const double covered = crop::coveredFraction(0.30, 0.15, kcMax, 0.3);
  EXPECT_NEAR(covered, 0.10670, 1e-5);
  const double few = crop::exposedWettedFraction(covered, 1);  // eq. 75
  EXPECT_NEAR(few, 0.89330, 1e-5);
  // A wet surface (De = 0): Kr = 1 (eq. 74), Ke = min(1.2 - 0.30, 0.8933 x 1.2) = 0.90 (eq. 71).
  const double tew = crop::totalEvaporableWater(0.25, 0.12, 0.10);  // loam: 1000 (0.25 - 0.06) 0.1 = 19 mm, eq. 73
  EXPECT_DOUBLE_EQ(tew, 19);
  EXPECT_DOUBLE_EQ(crop::evaporationReduction(tew, 9, 0), 1);
  const double ke = crop::evaporationCoefficient(1, kcMax, 0.30, few);
  EXPECT_DOUBLE_EQ(ke, 0.9);
  // Past REW the layer dries more slowly: De 14 mm gives Kr = (19 - 14) / (19 - 9) = 0.5.
  EXPECT_DOUBLE_EQ(crop::evaporationReduction(tew, 9, 14), 0.5);
  // ETo 4.5: E = 4.05 mm from few, so the layer loses 4.05 / 0.8933 = 4.534 mm; 20 mm of rain
  // on a layer 5 mm short drains 15 mm (eq. 79) and De ends at 4.534 mm (eq. 77).
  const crop::DepletionStep layer = crop::surfaceLayerStep(5, 20, ke * 4.5, few, tew);
  EXPECT_NEAR(layer.percolation, 15, 1e-12);
  EXPECT_NEAR(layer.depletion, 4.05 / few, 1e-9);
}

TEST(RootZone, Chapter8ExamplesTawRawAndTenDaysOfStress) {
  // Maize, Zr 1.2 m, p 0.55, on three soils with theta FC - theta WP of 0.09, 0.17 and 0.12:
  // TAW 108, 204 and 144 mm, RAW 59, 112 and 79 mm (eqs. 82, 83), to the paper's whole mm.
  const struct {
    double range, taw, raw;
  } soils[] = {{0.09, 108, 59}, {0.17, 204, 112}, {0.12, 144, 79}};
  for (const auto& soil : soils) {
    const double taw = crop::totalAvailableWater(soil.range, 0, 1.2);
    EXPECT_NEAR(taw, soil.taw, 0.5);
    EXPECT_NEAR(0.55 * taw, soil.raw, 0.5);
  }
  // Tomatoes: TAW 160 mm, p 0.40 held (RAW 64 mm), Dr 55 mm to start, ETo 5 mm/day, Kc 1.2,
  // no rain: ten days of Dr and Ks (eqs. 84, 85, 81) as the paper lists them, which rounds
  // each day to 0.1 mm and Ks to two decimals.
  const double dr[] = {61.0, 67.0, 72.8, 78.3, 83.4, 88.2, 92.6, 96.9, 100.8, 104.5};
  const double ks[] = {1.00, 1.00, 0.97, 0.91, 0.85, 0.80, 0.75, 0.70, 0.66, 0.62};
  double depletion = 55;
  for (int day = 0; day < 10; ++day) {
    SCOPED_TRACE(day + 1);
    const double stress = crop::stressCoefficient(160, 64, depletion);
    EXPECT_NEAR(stress, ks[day], 0.006);
    depletion = crop::rootZoneStep(depletion, 0, stress * 1.2 * 5, 160).depletion;
    EXPECT_NEAR(depletion, dr[day], 0.11);
  }
}

TEST(RootZone, StressAndTheDailyDepletion) {
  // Clay, roots at 0.8 m: TAW = 1000 (0.36 - 0.22) 0.8 = 112 mm (eq. 82); p 0.50 at
  // ETc 5 mm/day gives RAW 56 mm (eq. 83).
  const double taw = crop::totalAvailableWater(0.36, 0.22, 0.8);
  EXPECT_NEAR(taw, 112, 1e-9);
  EXPECT_DOUBLE_EQ(crop::adjustedDepletionFraction(0.50, 5), 0.50);
  // p + 0.04 (5 - ETc): 0.42 at 7 mm/day, 0.66 at 1 mm/day, held to 0.1-0.8.
  EXPECT_NEAR(crop::adjustedDepletionFraction(0.50, 7), 0.42, 1e-12);
  EXPECT_NEAR(crop::adjustedDepletionFraction(0.50, 1), 0.66, 1e-12);
  EXPECT_DOUBLE_EQ(crop::adjustedDepletionFraction(0.20, 15), 0.1);
  EXPECT_DOUBLE_EQ(crop::adjustedDepletionFraction(0.65, 0), 0.8);
  // Ks (eq. 84): 1 within RAW, (112 - 84) / (112 - 56) = 0.5 at 84 mm, 0 at TAW.
  EXPECT_DOUBLE_EQ(crop::stressCoefficient(taw, 56, 40), 1);
  EXPECT_NEAR(crop::stressCoefficient(taw, 56, 84), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(crop::stressCoefficient(taw, 56, taw), 0);
  // 30 mm of rain on a zone 10 mm short that loses 5 mm: 15 mm percolate (eq. 88), Dr 0.
  const crop::DepletionStep wet = crop::rootZoneStep(10, 30, 5, taw);
  EXPECT_DOUBLE_EQ(wet.percolation, 15);
  EXPECT_DOUBLE_EQ(wet.depletion, 0);
  // A dry day: Dr grows by ETc adj (eq. 85) and never past TAW.
  EXPECT_DOUBLE_EQ(crop::rootZoneStep(10, 0, 5, taw).depletion, 15);
  EXPECT_DOUBLE_EQ(crop::rootZoneStep(110, 0, 5, taw).depletion, taw);
}

TEST(CropTables, NamesAndTheSoilNearestTheWaterContents) {
  ASSERT_NE(crop::cropNamed("Feijao"), nullptr);
  EXPECT_EQ(crop::cropNamed("feijão"), crop::cropNamed("FEIJAO"));
  EXPECT_EQ(crop::cropNamed("mandioca"), nullptr);
  for (const crop::CropPreset& preset : crop::cropPresets()) {
    SCOPED_TRACE(std::string(preset.asciiName));
    EXPECT_EQ(crop::cropNamed(preset.name), &preset);
    EXPECT_GT(preset.depletionFraction, 0);
    EXPECT_GE(preset.maxRootDepth, crop::kInitialRootDepthM);
  }
  // The two soils of the reference seasons are Table 19 middles themselves.
  EXPECT_EQ(crop::nearestTexture(0.36, 0.22).name, "argila");
  EXPECT_EQ(crop::nearestTexture(0.23, 0.11).name, "franco-arenoso");
  EXPECT_EQ(crop::nearestTexture(0.24, 0.12).readilyEvaporable, 9);
}

}  // namespace
