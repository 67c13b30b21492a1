// The whole daily sequence: results, refused days and repeatability.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "eto/daily_estimates.h"
#include "worked_day.h"

namespace {

using eto::EstimateStatus;
using eto_test::Expected;

TEST(DailyEstimates, WorkedDay) {
  records::DailyRecord record = eto_test::workedRecord();
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, eto_test::workedSite(), record),
            EstimateStatus::ok);
  const Expected expected[] = {
      {"mean temperature, degC", record.meanTemp, 23, 0},
      {"relative humidity, %", record.relativeHumidity, 61.5, 0.05},
      {"Kp", record.panCoefficient, 0.75, 0},
      {"pan, mm/day", record.etoPan, 3.75, 1e-12},
      {"Penman, mm/day", record.etoPenman, 3.83, 0.005},
      {"radiation method, mm/day", record.etoRadiation, 2.88, 0.005},
      {"Linacre, mm/day", record.etoLinacre, 4.20, 0.005},
      {"Hargreaves, mm/day", record.etoHargreaves, 3.42, 0.005},
  };
  for (const Expected& e : expected) EXPECT_NEAR(e.actual, e.worked, e.tolerance) << e.name;
  // The observations are read, never changed.
  const records::DailyRecord typed = eto_test::workedRecord();
  EXPECT_EQ(record.wind, typed.wind);
  EXPECT_EQ(record.precipitation, typed.precipitation);
}

// With one reading missing, the derived values that read it are missing and every other
// one is what the complete day gives, bit for bit.
TEST(DailyEstimates, AMissingReadingMakesMissingOnlyTheValuesThatReadIt) {
  records::DailyRecord complete = eto_test::workedRecord();
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, eto_test::workedSite(), complete), EstimateStatus::ok);
  for (std::size_t r : records::kReadingFields) {
    const records::RecordField& reading = records::kRecordFields[r];
    records::DailyRecord record = eto_test::workedRecord();
    record.*reading.member = records::kMissing;
    ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, eto_test::workedSite(), record), EstimateStatus::ok)
        << reading.csvName;
    for (std::size_t d : records::kDerivedFields) {
      const records::RecordField& derived = records::kRecordFields[d];
      const bool reads = (records::inputBits(derived) & records::fieldBit(reading.member)) != 0;
      if (reads) {
        EXPECT_TRUE(records::isMissing(record.*derived.member)) << derived.csvName << " without " << reading.csvName;
      } else {
        EXPECT_EQ(record.*derived.member, complete.*derived.member) << derived.csvName << " without " << reading.csvName;
      }
    }
  }
}

TEST(DailyEstimates, ADayNotObservedHasNoDerivedValue) {
  records::DailyRecord record = records::missingDay({15, 7, 1995});
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, eto_test::workedSite(), record), EstimateStatus::ok);
  for (std::size_t d : records::kDerivedFields) EXPECT_TRUE(records::isMissing(records::values(record)[d]));
}

TEST(DailyEstimates, PolarDaysAreComputed) {
  records::SiteConfig site = eto_test::workedSite();
  site.latitude = 80;
  for (const records::RoundedDate date : {records::RoundedDate{21, 6, 1995}, records::RoundedDate{21, 12, 1995}}) {
    records::DailyRecord record = eto_test::workedRecord();
    record.sunshineHours = 0;
    EXPECT_EQ(eto::computeDailyEstimates(date, site, record), EstimateStatus::ok) << date.monthInt;
  }
}

struct RefusedCase {
  const char* why;
  double dryBulbTemp, wetBulbTemp, maxTemp;  // degC
  double latitude;                           // degrees
  EstimateStatus status;
};

TEST(DailyEstimates, RefusedDaysLeaveTheRecordUntouched) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const RefusedCase cases[] = {
      {"negative actual vapour pressure", 35, 12, 28, -20.4, EstimateStatus::noVapourPressure},
      {"Linacre divides by zero at 80 degC", 80, 70, 28, -20.4, EstimateStatus::notFinite},
      {"Linacre divides by zero at latitude 100", 25, 20, 28, 100, EstimateStatus::notFinite},
      {"saturation curve breaks down at -237.3 degC", -237.3, 20, 28, -20.4, EstimateStatus::notFinite},
      {"infinite maximum temperature", 25, 20, inf, -20.4, EstimateStatus::notFinite},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.why);
    records::SiteConfig site = eto_test::workedSite();
    site.latitude = c.latitude;
    records::DailyRecord record = eto_test::workedRecord();
    record.dryBulbTemp = c.dryBulbTemp;
    record.wetBulbTemp = c.wetBulbTemp;
    record.maxTemp = c.maxTemp;
    // Derived values of an earlier day stay where they are.
    record.meanTemp = 1, record.relativeHumidity = 2, record.panCoefficient = 3, record.etoPan = 4;
    record.etoPenman = 5, record.etoRadiation = 6, record.etoLinacre = 7, record.etoHargreaves = 8;
    const records::DailyRecord before = record;
    EXPECT_EQ(eto::computeDailyEstimates(eto_test::workedDate, site, record), c.status);
    EXPECT_EQ(records::values(record), records::values(before));
  }
}

TEST(DailyEstimates, SameInputsGiveTheSameOutputsWhateverRanBefore) {
  const records::SiteConfig site = eto_test::workedSite();
  records::DailyRecord first = eto_test::workedRecord();
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, site, first), EstimateStatus::ok);

  // A different day at a high site and a refused day in between.
  records::SiteConfig highSite = site;
  highSite.altitude = 5200;
  highSite.latitude = 45;
  records::DailyRecord other = eto_test::workedRecord();
  other.dryBulbTemp = 4, other.wetBulbTemp = 1, other.maxTemp = 9, other.minTemp = -3;
  EXPECT_EQ(eto::computeDailyEstimates({2, 2, 2000}, highSite, other), EstimateStatus::ok);
  records::DailyRecord refused = eto_test::workedRecord();
  refused.dryBulbTemp = 35, refused.wetBulbTemp = 12;
  EXPECT_EQ(eto::computeDailyEstimates(eto_test::workedDate, site, refused),
            EstimateStatus::noVapourPressure);

  records::DailyRecord again = eto_test::workedRecord();
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, site, again), EstimateStatus::ok);
  EXPECT_EQ(records::values(again), records::values(first));
}

// Days across sites and seasons with their eight derived values bit for bit, in hexadecimal
// floating point, as the stored days of a station hold them: a step rearranged so that one
// rounding moves shows here, where the tolerances of the worked values would not see it.
struct StoredDay {
  const char* what;
  records::RoundedDate date;
  // panFetch, albedo, latitude, altitude, angstromA, angstromB, penmanC, radiationC
  std::array<double, 8> site;
  // dry bulb, wet bulb, maximum, minimum, sunshine, pan evaporation, stored wind run
  std::array<double, 7> readings;
  // meanTemp, relativeHumidity, panCoefficient, etoPan, etoPenman, etoRadiation, etoLinacre, etoHargreaves
  std::array<double, 8> derived;
};

TEST(DailyEstimates, StoredDaysKeepEveryBit) {
  const StoredDay days[] = {
      {"the worked day", {15, 7, 1995}, {10, 0.23, -20.4, 335, 0.25, 0.5, 1, 1}, {25, 20, 28, 18, 8, 5, 115},
       {0x1.7p+4, 0x1.ec32f065777f1p+5, 0x1.8p-1, 0x1.ep+1,
        0x1.ea7f5b190ca38p+1, 0x1.704a1af04468cp+1, 0x1.0c8ed8ead42f3p+2, 0x1.b64c419e3479ep+1}},
      {"a cold day on a high site", {2, 2, 2000}, {10, 0.23, 45, 5200, 0.25, 0.5, 1, 1}, {4, 1, 9, -3, 8, 5, 115},
       {0x1.8p+1, 0x1.a039b8b14bd8ap+5, 0x1.8p-1, 0x1.ep+1,
        0x1.1c087ca0a0c9ep-1, 0x1.8e7d39916b422p+0, 0x1.7e61936fc3c13p+2, 0x1.20d84671d9ad9p+0}},
      {"polar day, no sunset", {21, 6, 1995}, {10, 0.23, 80, 335, 0.25, 0.5, 1, 1}, {25, 20, 28, 18, 0, 5, 115},
       {0x1.7p+4, 0x1.ec32f065777f1p+5, 0x1.8p-1, 0x1.ep+1,
        0x1.1d21a20b27656p+2, 0x1.044d55f044ab3p+1, 0x1.cde3f6355d39fp+3, 0x1.41eae6caa9075p+1}},
      {"polar night, no sunrise", {21, 12, 1995}, {10, 0.23, 80, 335, 0.25, 0.5, 1, 1}, {25, 20, 28, 18, 0, 5, 115},
       {0x1.7p+4, 0x1.ec32f065777f1p+5, 0x1.8p-1, 0x1.ep+1,
        0x1.0b91c43aa5c2cp+1, -0x1.33ae73f132954p-2, 0x1.cde3f6355d39fp+3, -0x1.09aa1ea40ed7bp-11}},
      {"humid equator, very strong wind", {1, 1, 1996}, {1000, 0.23, 0, 0, 0.25, 0.5, 1, 1}, {30, 29, 34, 24, 11, 7, 800},
       {0x1.dp+4, 0x1.7248050b966b5p+6, 0x1.4cccccccccccdp-1, 0x1.2333333333333p+2,
        0x1.c4de22e90d30cp+2, 0x1.a89c6929ca286p+2, 0x1.b367ab91e1e1bp+1, 0x1.a237675634184p+2}},
      {"leap day in the south, own coefficients", {29, 2, 1996}, {1, 0.25, -33, 2000, 0.18, 0.55, 1.1, 0.9}, {12, 8, 18, 4, 4, 2, 450},
       {0x1.6p+3, 0x1.b23e8b46683fp+5, 0x1p-1, 0x1p+0,
        0x1.72283a390a32ep+2, 0x1.64cf085400353p+1, 0x1.a6137e4ab177cp+1, 0x1.05584383af0f4p+1}},
      {"a dull day", {31, 12, 1995}, {10, 0.23, -20.4, 335, 0.25, 0.5, 1, 1}, {25, 20, 28, 18, 0, 5, 50},
       {0x1.7p+4, 0x1.ec32f065777f1p+5, 0x1.8p-1, 0x1.ep+1,
        0x1.d027533c4ef57p+1, 0x1.e7e8cce8a25a7p+0, 0x1.0c8ed8ead42f3p+2, 0x1.304cb52edf9aep+1}},
      {"wet bulb above the dry bulb", {10, 10, 1995}, {10, 0.23, -20.4, 335, 0.25, 0.5, 1, 1}, {20, 22, 26, 15, 6, 4, 200},
       {0x1.48p+4, 0x1.deeca80e07603p+6, 0x1.8p-1, 0x1.8p+1,
        0x1.a7791bce290fap+0, 0x1.d140daebda127p+1, 0x1.933ec94858fa6p-1, 0x1.f290b39ac1988p+1}},
  };
  for (const StoredDay& d : days) {
    SCOPED_TRACE(d.what);
    records::SiteConfig site{};
    site.panFetch = d.site[0], site.albedo = d.site[1], site.latitude = d.site[2], site.altitude = d.site[3];
    site.angstromA = d.site[4], site.angstromB = d.site[5], site.penmanC = d.site[6], site.radiationC = d.site[7];
    records::DailyRecord record{};
    record.dryBulbTemp = d.readings[0], record.wetBulbTemp = d.readings[1];
    record.maxTemp = d.readings[2], record.minTemp = d.readings[3];
    record.sunshineHours = d.readings[4], record.panEvaporation = d.readings[5], record.wind = d.readings[6];
    ASSERT_EQ(eto::computeDailyEstimates(d.date, site, record), EstimateStatus::ok);
    const std::array<double, 8> derived = {record.meanTemp,  record.relativeHumidity, record.panCoefficient,
                                           record.etoPan,    record.etoPenman,        record.etoRadiation,
                                           record.etoLinacre, record.etoHargreaves};
    for (std::size_t i = 0; i < derived.size(); ++i)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(derived[i]), std::bit_cast<std::uint64_t>(d.derived[i]))
          << "value " << i << ": " << std::hexfloat << derived[i] << " instead of " << d.derived[i];
  }
}

}  // namespace
