// Class A pan coefficient classes and pan ETo.
#include <gtest/gtest.h>

#include "eto/pan_eto.h"

namespace {

// The value is in the unit of the function under test: %, km/day or m.
struct ClassCase {
  double value;
  int expectedClass;
};

// A limit belongs to the class above it, so 40 is already class 2, whereas the radiation slope
// keeps 40 in its lowest class.
TEST(PanClasses, RelativeHumidityBoundaries) {
  const ClassCase cases[] = {{-6.9, 1}, {39.99, 1}, {40, 2}, {69.99, 2}, {70, 3}, {120, 3}};
  for (const ClassCase& c : cases) EXPECT_EQ(eto::humidityClass(c.value), c.expectedClass) << c.value;
}

TEST(PanClasses, WindRunBoundaries) {
  const ClassCase cases[] = {{0, 1},   {174.99, 1}, {175, 2}, {424.99, 2},
                             {425, 3}, {699.99, 3}, {700, 4}, {2000, 4}};
  for (const ClassCase& c : cases) EXPECT_EQ(eto::windClass(c.value), c.expectedClass) << c.value;
}

// The class is itself a fetch in metres, not an index. The cases place the changes just above 5,
// 50 and 500, and send values below 1, zero and negatives included, to 10.
TEST(PanClasses, FetchGoesToTheNearestClass) {
  const ClassCase cases[] = {{1, 1},      {10, 10},   {100, 100}, {1000, 1000}, {5, 1},
                             {5.5, 10},   {0.5, 10},  {0, 10},    {-3, 10},     {50, 10},
                             {50.5, 100}, {500, 100}, {501, 1000}, {1e6, 1000}};
  for (const ClassCase& c : cases) EXPECT_EQ(eto::fetchClass(c.value), c.expectedClass) << c.value;
}

struct CoefficientCase {
  double fetch;              // m
  double wind;               // km/day
  double relativeHumidity;   // %
  double published;          // Kp, FAO-24 Table 5, case A
};

// One entry per wind class and per fetch class, read from the published table.
TEST(PanCoefficient, MatchesThePublishedTable) {
  // Winds and humidities lie well inside their classes, so a failure here points to a table entry
  // rather than to a class limit.
  const CoefficientCase cases[] = {
      {1, 100, 30, 0.55},    {1, 100, 50, 0.65},    {1, 100, 80, 0.75},
      {10, 300, 80, 0.75},   {100, 500, 30, 0.60},  {100, 500, 80, 0.70},
      {1000, 800, 30, 0.55}, {1000, 800, 50, 0.60}, {1000, 800, 80, 0.65},
      {1000, 100, 80, 0.85}, {1, 800, 50, 0.45},
  };
  for (const CoefficientCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fetch << " m, " << c.wind << " km/day, " << c.relativeHumidity << " %");
    // The 1 mm of pan evaporation is only a filler; the coefficient depends on the other three
    // arguments.
    EXPECT_EQ(eto::computePanEto(c.relativeHumidity, c.wind, c.fetch, 1).panCoefficient, c.published);
  }
}

TEST(PanEto, WorkedDay) {
  // Fetch 10, 115 km/day, RH 61.5 %: Kp 0.75; 5 mm in the pan give 3.75 mm/day.
  const eto::PanEstimate pan = eto::computePanEto(61.5, 115, 10, 5);
  // 61.5 % is humidity class 2 and 115 km/day wind class 1, which at fetch 10 select 0.75.
  EXPECT_EQ(pan.panCoefficient, 0.75);
  EXPECT_NEAR(pan.etoPan, 3.75, 1e-12);
  EXPECT_EQ(eto::computePanEto(61.5, 115, 10, 0).etoPan, 0);
}

}  // namespace
