// The day intake: what every front end gets for a typed day, and why it refuses one.
#include "eto/day_intake.h"

#include <gtest/gtest.h>

#include <string>

#include "records/station_file.h"
#include "worked_day.h"

namespace {

using eto::DayIntake;
using eto::DayRefusal;
using eto::RefusalKind;
using eto::TakenDay;

// The worked day as typed: the wind 100 km/day, stored as 115.
eto::TypedDay workedTyped() { return {{15, 7, 1995}, {25, 20, 28, 18, 8, 3, 5, 100}}; }

const DayIntake kIntake(eto_test::workedSite());

TEST(DayIntake, ComputesTheDayAndItsLineWithTheWindScaled) {
  const TakenDay taken = std::get<TakenDay>(kIntake.take(workedTyped()));
  records::DailyRecord expected = eto_test::workedRecord();
  expected.wind = 100 * 1.15;
  ASSERT_EQ(eto::computeDailyEstimates(eto_test::workedDate, eto_test::workedSite(), expected),
            eto::EstimateStatus::ok);
  EXPECT_EQ(records::values(taken.record), records::values(expected));
  EXPECT_EQ(taken.line, *records::formatStationLine(expected));
  EXPECT_TRUE(taken.madeMissing.empty());
}

TEST(DayIntake, RefusesTheSiteConfigurationAsAStation) {
  for (const char* name : {"Config.agm", "./Config.agm"})
    EXPECT_EQ(std::get<DayRefusal>(DayIntake::forStation(name, eto_test::workedSite())).kind,
              RefusalKind::configFileAsStation)
        << name;
  EXPECT_TRUE(std::holds_alternative<DayIntake>(DayIntake::forStation("Rio.agm", eto_test::workedSite())));
}

// Each kind of refusal from the readings that cause it.
TEST(DayIntake, RefusesWhatCannotBeComputedOrStored) {
  struct Case {
    const char* name;
    eto::TypedDay typed;
    RefusalKind kind;
  };
  const Case cases[] = {
      {"wet bulb above dry bulb", {{15, 7, 1995}, {25, 27, 28, 18, 8, 3, 5, 100}}, RefusalKind::implausible},
      {"no vapour pressure", {{15, 7, 1995}, {35, 12, 36, 18, 8, 3, 5, 100}}, RefusalKind::noVapourPressure},
      // Rain enters no formula and breaks no rule, but has no 17-character form.
      {"rain beyond the form", {{15, 7, 1995}, {25, 20, 28, 18, 8, 1e100, 5, 100}}, RefusalKind::notStorable},
      {"year beyond the month tables", {{15, 7, 1e6}, {25, 20, 28, 18, 8, 3, 5, 100}}, RefusalKind::dateNotRounded},
  };
  for (const Case& c : cases) {
    std::variant<TakenDay, DayRefusal> taken = kIntake.take(c.typed);
    ASSERT_TRUE(std::holds_alternative<DayRefusal>(taken)) << c.name;
    EXPECT_EQ(std::get<DayRefusal>(taken).kind, c.kind) << c.name;
  }
  const DayRefusal implausible = std::get<DayRefusal>(kIntake.take(cases[0].typed));
  ASSERT_EQ(implausible.broken.size(), 1u);
  EXPECT_EQ(implausible.broken[0].reading, eto::Reading::wetBulb);
  EXPECT_EQ(implausible.broken[0].message, "Bulbo úmido 27.0 maior que o bulbo seco 25.0");
}

// Asked to, the intake keeps the day and makes each reading that breaks a rule missing,
// with the values that rest on it; the rules are listed.
TEST(DayIntake, AnImplausibleReadingCanBeMadeMissing) {
  eto::TypedDay typed = workedTyped();
  typed.readings[1] = 27;   // wet above dry
  typed.readings[7] = -10;  // negative wind
  const TakenDay taken = std::get<TakenDay>(kIntake.take(typed, eto::ImplausibleReadings::makeMissing));
  ASSERT_EQ(taken.madeMissing.size(), 2u);
  EXPECT_EQ(taken.madeMissing[0].reading, eto::Reading::wetBulb);
  EXPECT_EQ(taken.madeMissing[1].reading, eto::Reading::wind);
  EXPECT_TRUE(records::isMissing(taken.record.wetBulbTemp));
  EXPECT_TRUE(records::isMissing(taken.record.wind));
  EXPECT_TRUE(records::isMissing(taken.record.relativeHumidity));
  EXPECT_TRUE(records::isMissing(taken.record.etoPenman));
  EXPECT_EQ(taken.record.dryBulbTemp, 25);
  EXPECT_EQ(taken.record.meanTemp, 23);
  EXPECT_FALSE(records::isMissing(taken.record.etoHargreaves));
}

TEST(DayIntake, ADayWithoutReadingsIsADayNotObserved) {
  eto::TypedDay typed{{15, 7, 1995}, {}};
  typed.readings.fill(records::kMissing);
  const TakenDay taken = std::get<TakenDay>(kIntake.take(typed));
  EXPECT_EQ(taken.line, *records::formatStationLine(records::missingDay({15, 7, 1995})));
}

TEST(DayIntake, RecomputesAStoredDayFromItsStoredWind) {
  const records::DailyRecord stored = std::get<TakenDay>(kIntake.take(workedTyped())).record;
  records::DailyRecord changed = stored;
  changed.etoPenman = 99;
  EXPECT_EQ(std::get<TakenDay>(kIntake.recompute(changed)).line, *records::formatStationLine(stored));
}

}  // namespace
