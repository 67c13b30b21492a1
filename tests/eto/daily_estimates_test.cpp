// The whole daily sequence: results, refused days and repeatability.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
