// The monthly soil water balance on hand-checked months.
#include <gtest/gtest.h>

#include <cmath>

#include "balance/water_balance.h"

namespace balance {
namespace {

constexpr double kTol = 0.005;  // values are quoted to two decimals

// Input of one balance. Months that are not set stay at E = 0 and P = 0, which the balance takes
// as a month without data; set() numbers the months from 1.
struct Months {
  MonthTable eto{};
  MonthTable ppt{};
  void set(std::size_t month, double e, double p) {
    eto[month - 1] = e;
    ppt[month - 1] = p;
  }
};

// The expected row of one month of the input.
struct RowCase {
  const char* name;
  Months input;
  std::size_t month;
  // Order of the values: P - E, accumulated negative, storage, storage change, actual ET, deficit,
  // surplus.
  BalanceRow expected;
};
// GoogleTest finds this by its name and prints the case name in place of the raw bytes of the
// parameter.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// Storage is 100 e^(-50/100) = 60.65. January has no month before it, so its change is 0, actual
// ET is the rain of 30 and the deficit is 80 - 30 = 50.
Months dryJanuary() {  // P - E = -50
  Months m;
  m.set(1, 80, 30);
  return m;
}
// February starts from a full soil: 100 e^(-0.30) = 74.08, a change of -25.92. Actual ET is 50 +
// 25.92 = 75.92, which leaves a deficit of 80 - 75.92 = 4.08.
Months wetJanuaryDryFebruary() {
  Months m;
  m.set(1, 50, 100);
  m.set(2, 80, 50);  // P - E = -30
  return m;
}
// In a month of recharge the storage is found first, 30.12 + 40 = 70.12, and the accumulated
// negative is derived back from it: 100 ln(0.7012) = -35.50. A later dry month can then go on from
// that value.
Months rechargeBelowCapacity() {
  Months m;
  m.set(1, 120, 0);  // accumulated negative -120, storage 30.12
  m.set(2, 10, 50);  // +40
  return m;
}
// 90 + 30 would be 120, so the storage stops at 100. The soil takes 10 of the 30 and the other 20
// are surplus.
Months rechargeAboveCapacity() {
  Months m;
  m.set(1, -100 * std::log(0.9), 0);  // storage 90, accumulated negative -10.54
  m.set(2, 10, 40);                   // +30
  return m;
}
// The empty February must leave storage and accumulated negative as January left them, neither
// refilling nor drying the soil.
Months noDataAfterDryMonth() {
  Months m = dryJanuary();  // February: E = 0 and P = 0
  return m;
}
// The February deficit is tiny but not zero: storage falls by about 0.03998 against a P - E of
// -0.04, leaving about 0.00002.
Months smallDeficits() {  // deficits of a few hundredths of a millimetre, which still count
  Months m;
  m.set(1, 30.03, 30);  // P - E = -0.03
  m.set(2, 20.04, 20);  // P - E = -0.04 more
  return m;
}
// Without ETo the rain still enters the soil, but the row reports a storage change of 0. March
// therefore shows all 50 as surplus, although 19.35 of it went to fill the soil from 80.65 to 100.
Months rainWithoutEto() {
  Months m = dryJanuary();  // storage 60.65
  m.set(2, 0, 20);          // storage rises to 80.65
  m.set(3, 0, 50);          // reaches the capacity
  return m;
}

const RowCase kRowCases[] = {
    {"DryJanuary", dryJanuary(), 1, {-50, -50, 60.65, 0, 30, 50, 0}},
    {"WetJanuary", wetJanuaryDryFebruary(), 1, {50, 0, 100, 0, 50, 0, 50}},
    {"DryFebruaryAfterWetJanuary", wetJanuaryDryFebruary(), 2, {-30, -30, 74.08, -25.92, 75.92, 4.08, 0}},
    {"RechargeDepth", rechargeBelowCapacity(), 1, {-120, -120, 30.12, 0, 0, 120, 0}},
    {"RechargeBelowCapacity", rechargeBelowCapacity(), 2, {40, -35.50, 70.12, 40, 10, 0, 0}},
    {"StorageNinety", rechargeAboveCapacity(), 1, {-10.54, -10.54, 90, 0, 0, 10.54, 0}},
    {"RechargeAboveCapacity", rechargeAboveCapacity(), 2, {30, 0, 100, 10, 10, 0, 20}},
    {"NoDataKeepsTheDrySoil", noDataAfterDryMonth(), 2, {0, -50, 60.65, 0, 0, 0, 0}},
    {"NoDataAfterThat", noDataAfterDryMonth(), 3, {0, -50, 60.65, 0, 0, 0, 0}},
    {"SmallDeficitInJanuary", smallDeficits(), 1, {-0.03, -0.03, 99.97, 0, 30, 0.03, 0}},
    {"SmallDeficitLater", smallDeficits(), 2, {-0.04, -0.07, 99.93, -0.04, 20.04, 0.0000, 0}},
    {"RainWithoutEtoShowsNoChange", rainWithoutEto(), 2, {20, -21.50, 80.65, 0, 0, 0, 0}},
    {"RainWithoutEtoFillsTheSoil", rainWithoutEto(), 3, {50, 0, 100, 0, 0, 0, 50}},
};

class BalanceRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(BalanceRowTest, MatchesTheHandComputedRow) {
  const RowCase& c = GetParam();
  // The balance runs over the whole year even though one row is checked, because a row depends on
  // the months before it.
  const BalanceRow r = computeBalance(c.input.eto, c.input.ppt).months[c.month - 1];
  EXPECT_NEAR(r.pMinusEto, c.expected.pMinusEto, kTol);
  EXPECT_NEAR(r.accumulatedNegative, c.expected.accumulatedNegative, kTol);
  EXPECT_NEAR(r.storage, c.expected.storage, kTol);
  EXPECT_NEAR(r.storageChange, c.expected.storageChange, kTol);
  EXPECT_NEAR(r.actualEt, c.expected.actualEt, kTol);
  EXPECT_NEAR(r.deficit, c.expected.deficit, kTol);
  EXPECT_NEAR(r.surplus, c.expected.surplus, kTol);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Months, BalanceRowTest, testing::ValuesIn(kRowCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Balance, StorageAtCapacityIsExactSoTheSurplusAppears) {
  // The limit must give exactly the capacity: the surplus test is an equality.
  const BalanceTable t = computeBalance(rechargeAboveCapacity().eto, rechargeAboveCapacity().ppt);
  // Exact comparisons on purpose: a tolerance would hide a storage that stops just short of the
  // capacity and so loses its surplus.
  EXPECT_EQ(t.months[1].storage, kSoilWaterCapacity);
  EXPECT_EQ(t.months[1].accumulatedNegative, 0);
}

TEST(Balance, EveryMonthWetKeepsTheSoilFullAndSumsTheTotals) {
  Months m;
  for (std::size_t month = 1; month <= 12; ++month) m.set(month, 3.0 * static_cast<double>(month), 5.0 * static_cast<double>(month));
  const BalanceTable t = computeBalance(m.eto, m.ppt);
  for (std::size_t i = 0; i < kMonths; ++i) {
    const BalanceRow& r = t.months[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(r.accumulatedNegative, 0);
    EXPECT_EQ(r.storage, 100);
    EXPECT_EQ(r.storageChange, 0);
    EXPECT_EQ(r.actualEt, m.eto[i]);
    EXPECT_EQ(r.deficit, 0);
    // With the soil already full, the whole of P - E, twice the month number, runs off as surplus.
    EXPECT_DOUBLE_EQ(r.surplus, m.ppt[i] - m.eto[i]);
  }
  // 1 + 2 + ... + 12 = 78
  EXPECT_DOUBLE_EQ(t.total.eto, 3 * 78);
  EXPECT_DOUBLE_EQ(t.total.ppt, 5 * 78);
  EXPECT_DOUBLE_EQ(t.total.pMinusEto, 2 * 78);
  EXPECT_DOUBLE_EQ(t.total.actualEt, 3 * 78);
  EXPECT_DOUBLE_EQ(t.total.deficit, 0);
  EXPECT_DOUBLE_EQ(t.total.surplus, 2 * 78);
}

TEST(Balance, TotalsOfADryYearAddDeficitsAndActualEt) {
  Months m = wetJanuaryDryFebruary();
  const BalanceTotals t = computeBalance(m.eto, m.ppt).total;
  // The ten unset months add nothing, so the totals are those of January and February: 50 + 80
  // here.
  EXPECT_DOUBLE_EQ(t.eto, 130);
  EXPECT_DOUBLE_EQ(t.ppt, 150);
  EXPECT_DOUBLE_EQ(t.pMinusEto, 20);
  EXPECT_NEAR(t.actualEt, 50 + 75.92, kTol);
  EXPECT_NEAR(t.deficit, 4.08, kTol);
  EXPECT_DOUBLE_EQ(t.surplus, 50);
}

TEST(Balance, DecemberNeverFeedsJanuary) {
  Months wetDecember = dryJanuary();
  wetDecember.set(12, 10, 200);
  Months dryDecember = dryJanuary();
  dryDecember.set(12, 200, 0);
  const BalanceTable first = computeBalance(dryDecember.eto, dryDecember.ppt);
  // The same input again, to show that nothing is carried over from one call to the next; the wet
  // December then shows that the end of the year does not reach back to January.
  const BalanceTable second = computeBalance(dryDecember.eto, dryDecember.ppt);
  const BalanceTable other = computeBalance(wetDecember.eto, wetDecember.ppt);
  for (const BalanceTable* t : {&second, &other}) {
    EXPECT_EQ(t->months[0].storage, first.months[0].storage);
    EXPECT_EQ(t->months[0].actualEt, first.months[0].actualEt);
  }
  EXPECT_EQ(second.months[11].storage, first.months[11].storage);
  EXPECT_EQ(second.total.deficit, first.total.deficit);
}

TEST(Balance, SmallDeficitsReachTheTotal) {
  const Months m = smallDeficits();
  const BalanceTable t = computeBalance(m.eto, m.ppt);
  EXPECT_NEAR(t.total.deficit, 0.03 + t.months[1].deficit, 1e-12);
  // Nearly all of this is January's 0.03, so a cut-off that dropped small deficits would fail
  // here.
  EXPECT_GT(t.total.deficit, 0.025);
}

// The storage never rises above the capacity and the accumulated negative never turns
// positive, whatever the months: the bookkeeping keeps both by construction, with no
// clamp behind it.
TEST(Balance, StorageAndAccumulatedNegativeStayInTheirRangeOverManyYears) {
  // A fixed seed keeps the months the same from run to run. The generator relies on unsigned
  // wrap-around, and its top 24 bits divided by 2^24 give a value from 0 up to, but not including,
  // 1.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
  };
  for (int trial = 0; trial < 2000; ++trial) {
    Months m;
    // The product of two draws favours low rain: it averages about 75 against an ETo of about 100,
    // so dry spells and recharge both occur.
    for (std::size_t month = 1; month <= 12; ++month) m.set(month, 200 * next(), 300 * next() * next());
    const double capacity = 1 + 299 * next();
    const BalanceTable t = computeBalance(m.eto, m.ppt, capacity);
    for (const BalanceRow& r : t.months) {
      // No tolerance: even a rounding error above the capacity counts as a failure.
      ASSERT_LE(r.storage, capacity) << trial;
      ASSERT_LE(r.accumulatedNegative, 0) << trial;
    }
  }
}

TEST(Balance, DroughtBeyondUnderflowStaysFinite) {
  // A storage that underflows to zero has no logarithm; nothing may become inf or NaN.
  Months m;
  // e^(-10000) is below the smallest double, so the storage becomes exactly 0.
  m.set(1, 1e6, 0);
  // P - E = 0 with data present: the accumulated negative must be kept as it is, not recomputed
  // from the logarithm of a zero storage.
  m.set(3, 5, 5);
  // Recharge from an empty soil: 0 + 30 gives a storage of 30, whose logarithm is finite again.
  m.set(4, 0, 30);
  const BalanceTable t = computeBalance(m.eto, m.ppt);
  for (const BalanceRow& r : t.months) {
    for (double v : {r.pMinusEto, r.accumulatedNegative, r.storage, r.storageChange, r.actualEt,
                     r.deficit, r.surplus}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
  EXPECT_EQ(t.months[2].accumulatedNegative, -1e6);
  EXPECT_NEAR(t.months[3].storage, 30, 1e-9);
}

}  // namespace
}  // namespace balance
