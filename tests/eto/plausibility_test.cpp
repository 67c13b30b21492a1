// The plausibility rules of one day's readings, their order and their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eto/plausibility.h"
#include "eto/radiation_terms.h"
#include "worked_day.h"

namespace {

using eto::Reading;

// Checks which readings of a day are reported as implausible, in what order and in which exact
// words. Two tables drive most of it: each row alters a fresh copy of the worked day and names the
// expected outcome, first for a whole record judged at once, then for a record judged while it is
// being typed, field by field. The remaining tests tie the sunshine limit to the day length of the
// radiation terms, down to the polar night, where almost no day is left.
struct Finding {
  Reading reading;
  std::string message;
};

// One row of the whole-record table. The change edits only the readings it is about, so the others
// keep sound worked values and cannot add findings of their own.
struct PlausibilityCase {
  const char* name;
  std::function<void(records::DailyRecord&)> change;  // applied to the worked day
  // Expected in the order they must be reported; an empty list means the day passes. The texts
  // also fix the number of decimals: 11 h against a limit of 10.87 + 0.1 would read 11.0 against
  // 10.9 + 0.1 with one decimal, which looks equal, so two are expected, while 14 h needs only
  // one.
  std::vector<Finding> findings;
};

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. The
// accented letters of the messages take two bytes each, so size() would overstate the width: the
// longest message in the table has 72 characters but 74 bytes.
std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

// The worked day is 10.87 h long (sunset hour angle 1.423 rad): 10.97 h of sunshine pass.
const PlausibilityCase kCases[] = {
    {"worked day", [](records::DailyRecord&) {}, {}},
    {"wet bulb above dry bulb", [](records::DailyRecord& d) { d.wetBulbTemp = 27; },
     {{Reading::wetBulb, "Bulbo úmido 27.0 maior que o bulbo seco 25.0"}}},
    {"wet bulb equal to dry bulb", [](records::DailyRecord& d) { d.wetBulbTemp = 25; }, {}},
    {"more decimals where one hides the fault", [](records::DailyRecord& d) { d.wetBulbTemp = 25.04; },
     {{Reading::wetBulb, "Bulbo úmido 25.04 maior que o bulbo seco 25.00"}}},
    {"minimum above maximum", [](records::DailyRecord& d) { d.minTemp = 30; },
     {{Reading::minTemp, "Temperatura mínima 30.0 maior que a máxima 28.0"}}},
    {"maximum too high", [](records::DailyRecord& d) { d.maxTemp = 61; },
     {{Reading::maxTemp, "Temperatura máxima 61.0 fora de -60 a 60 °C"}}},
    {"range limits pass", [](records::DailyRecord& d) { d.dryBulbTemp = 60; d.minTemp = -60; }, {}},
    {"dry bulb just above 60", [](records::DailyRecord& d) { d.dryBulbTemp = 60.04; },
     {{Reading::dryBulb, "Bulbo seco 60.04 fora de -60 a 60 °C"}}},
    {"minimum too low", [](records::DailyRecord& d) { d.minTemp = -60.5; },
     {{Reading::minTemp, "Temperatura mínima -60.5 fora de -60 a 60 °C"}}},
    {"range before comparison", [](records::DailyRecord& d) { d.wetBulbTemp = 75; },
     {{Reading::wetBulb, "Bulbo úmido 75.0 fora de -60 a 60 °C"},
      {Reading::wetBulb, "Bulbo úmido 75.0 maior que o bulbo seco 25.0"}}},
    {"negative sunshine", [](records::DailyRecord& d) { d.sunshineHours = -1; },
     {{Reading::sunshine, "Insolação -1.0 menor que zero"}}},
    {"sunshine within the allowance", [](records::DailyRecord& d) { d.sunshineHours = 10.97; }, {}},
    {"sunshine beyond the day", [](records::DailyRecord& d) { d.sunshineHours = 11; },
     {{Reading::sunshine, "Insolação 11.00 maior que o dia de 10.87 h + 0.1 h"}}},
    {"sunshine far beyond the day", [](records::DailyRecord& d) { d.sunshineHours = 14; },
     {{Reading::sunshine, "Insolação 14.0 maior que o dia de 10.9 h + 0.1 h"}}},
    {"zero rain, pan and wind pass",
     [](records::DailyRecord& d) { d.precipitation = 0; d.panEvaporation = 0; d.wind = 0; }, {}},
    {"rain a little below zero", [](records::DailyRecord& d) { d.precipitation = -0.04; },
     {{Reading::rain, "Precipitação -0.04 menor que zero"}}},
    {"negative pan", [](records::DailyRecord& d) { d.panEvaporation = -2; },
     {{Reading::pan, "ECA -2.0 menor que zero"}}},
    {"negative wind", [](records::DailyRecord& d) { d.wind = -1; },
     {{Reading::wind, "Vento -1.0 menor que zero"}}},
    {"a huge value in ten digits", [](records::DailyRecord& d) { d.precipitation = -1.5e300; },
     {{Reading::rain, "Precipitação -1.5e+300 menor que zero"}}},
    // A missing reading is not judged, nor is a reading against a missing one (its range is).
    {"a missing reading has no rule", [](records::DailyRecord& d) { d.panEvaporation = records::kMissing; }, {}},
    {"every reading missing", [](records::DailyRecord& d) { d = records::missingDay({15, 7, 1995}); }, {}},
    {"no comparison with a missing dry bulb",
     [](records::DailyRecord& d) { d.dryBulbTemp = records::kMissing; d.wetBulbTemp = 75; },
     {{Reading::wetBulb, "Bulbo úmido 75.0 fora de -60 a 60 °C"}}},
    {"no comparison with a missing maximum",
     [](records::DailyRecord& d) { d.maxTemp = records::kMissing; d.minTemp = 30; }, {}},
    {"everything at once, in entry order",
     [](records::DailyRecord& d) {
       // Drops the worked readings; the eight set below then break rules together. 70 and 80 are
       // out of range and also in the wrong order, while 10 and 20 are in range and fail only
       // against each other.
       d = {};
       d.dryBulbTemp = 70; d.wetBulbTemp = 80; d.maxTemp = 10; d.minTemp = 20;
       d.sunshineHours = -1; d.precipitation = -1; d.panEvaporation = -1; d.wind = -1;
     },
     {{Reading::dryBulb, "Bulbo seco 70.0 fora de -60 a 60 °C"},
      {Reading::wetBulb, "Bulbo úmido 80.0 fora de -60 a 60 °C"},
      {Reading::wetBulb, "Bulbo úmido 80.0 maior que o bulbo seco 70.0"},
      {Reading::minTemp, "Temperatura mínima 20.0 maior que a máxima 10.0"},
      {Reading::sunshine, "Insolação -1.0 menor que zero"},
      {Reading::rain, "Precipitação -1.0 menor que zero"},
      {Reading::pan, "ECA -1.0 menor que zero"},
      {Reading::wind, "Vento -1.0 menor que zero"}}},
    {"the longest messages fit one row",
     [](records::DailyRecord& d) { d.maxTemp = -1.234567891e300; d.minTemp = 1.234567891e300; },
     {{Reading::maxTemp, "Temperatura máxima -1.234567891e+300 fora de -60 a 60 °C"},
      {Reading::minTemp, "Temperatura mínima 1.234567891e+300 fora de -60 a 60 °C"},
      {Reading::minTemp, "Temperatura mínima 1.234567891e+300 maior que a máxima -1.234567891e+300"}}},
};

// The date is passed beside the record, so the day length comes from the worked date even in rows
// that wipe or replace the record's own date.
TEST(Plausibility, EachRuleWithItsMessageInEntryOrder) {
  const records::SiteConfig site = eto_test::workedSite();
  for (const PlausibilityCase& c : kCases) {
    SCOPED_TRACE(c.name);
    records::DailyRecord day = eto_test::workedRecord();
    c.change(day);
    const std::vector<eto::ImplausibleReading> found =
        eto::implausibleReadings(day, eto_test::workedDate, site);
    // Must stop here on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(found.size(), c.findings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].reading, c.findings[i].reading);
      EXPECT_EQ(found[i].message, c.findings[i].message);
      EXPECT_LE(characters(found[i].message), 76u);
      const double expected = eto::readingValue(day, found[i].reading);
      // NaN compares unequal even to itself, so an equality check on it would fail although the
      // right value was reported.
      if (!std::isnan(expected)) {
        EXPECT_EQ(found[i].value, expected);
      }
    }
  }
}

// Compares with exact equality, not a tolerance: the sunshine rule and the radiation terms must
// work from the same double, or a reading at the limit could be judged by a different day than the
// one computed with.
TEST(Plausibility, DayLengthIsTheRadiationTermsOwn) {
  const records::RoundedDate dates[] = {eto_test::workedDate, {21, 12, 1995}, {21, 6, 1996}, {1, 3, 2000}};
  // 70 and -89 degrees reach both polar cases: at 70 the sun stays down on 21 December and stays
  // up on 21 June, and at -89 the reverse.
  for (double latitude : {-20.4, 0.0, 50.8, 70.0, -89.0}) {
    records::SiteConfig site = eto_test::workedSite();
    site.latitude = latitude;
    for (const records::RoundedDate& date : dates) {
      SCOPED_TRACE(testing::Message() << latitude << " " << date.dayInt << "/" << date.monthInt);
      // The day length depends on the date and latitude alone; 8, 23 and 14.6 merely fill the
      // other arguments.
      const eto::RadiationTerms terms = eto::computeRadiationTerms(date, site, 8, 23, 14.6);
      EXPECT_EQ(eto::dayLengthHours(date, site), terms.dayLength);
    }
  }
}

TEST(Plausibility, PolarNightAllowsOnlyTheAllowance) {
  records::SiteConfig site = eto_test::workedSite();
  site.latitude = 70;
  // The sunset angle never falls below its first candidate, 0.001 rad, so this day lasts about
  // 0.0076 h and not zero. The limit is then about 0.1076 h: 0.1 passes, 0.2 does not, and the
  // message rounds the day to 0.0 h.
  const records::RoundedDate midwinter{21, 12, 1995};
  records::DailyRecord day = eto_test::workedRecord();
  day.sunshineHours = 0.1;
  EXPECT_TRUE(eto::implausibleReadings(day, midwinter, site).empty());
  day.sunshineHours = 0.2;
  const std::vector<eto::ImplausibleReading> found = eto::implausibleReadings(day, midwinter, site);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].message, "Insolação 0.2 maior que o dia de 0.0 h + 0.1 h");
}

// One row of the typing table. A rule that compares two readings speaks only at the later one in
// entry order: a wet bulb of 27 over a dry bulb of 25 gives nothing at the dry bulb and the
// message at the wet bulb.
struct TypedCase {
  const char* name;
  // The field whose entry has just ended; a finding must belong to it. The wind row shows this: a
  // minimum above the maximum and negative rain, both entered earlier, are not raised again at the
  // wind.
  Reading justTyped;
  std::function<void(records::DailyRecord&)> change;
  const char* message;  // nullptr: nothing to say yet
};

// The record may still hold the previous day in the fields not yet typed.
const TypedCase kTypedCases[] = {
    {"dry bulb ignores a wet bulb not yet typed", Reading::dryBulb,
     [](records::DailyRecord& d) { d.wetBulbTemp = 27; }, nullptr},
    {"wet bulb completes the comparison", Reading::wetBulb,
     [](records::DailyRecord& d) { d.wetBulbTemp = 27; }, "Bulbo úmido 27.0 maior que o bulbo seco 25.0"},
    {"maximum ignores a minimum not yet typed", Reading::maxTemp,
     [](records::DailyRecord& d) { d.minTemp = 30; }, nullptr},
    {"minimum completes the comparison", Reading::minTemp,
     [](records::DailyRecord& d) { d.minTemp = 30; }, "Temperatura mínima 30.0 maior que a máxima 28.0"},
    {"the first of two broken rules", Reading::wetBulb,
     [](records::DailyRecord& d) { d.wetBulbTemp = 75; }, "Bulbo úmido 75.0 fora de -60 a 60 °C"},
    {"sunshine against the day length", Reading::sunshine,
     [](records::DailyRecord& d) { d.sunshineHours = 14; }, "Insolação 14.0 maior que o dia de 10.9 h + 0.1 h"},
    {"wind ignores the other fields", Reading::wind,
     [](records::DailyRecord& d) { d.minTemp = 30; d.precipitation = -1; }, nullptr},
    {"a sound wind", Reading::wind, [](records::DailyRecord&) {}, nullptr},
    {"a negative wind", Reading::wind, [](records::DailyRecord& d) { d.wind = -3; }, "Vento -3.0 menor que zero"},
};

// At most one finding comes back for each field. A wet bulb of 75 breaks both its range and the
// comparison with the dry bulb, and the range message wins because that rule comes first.
TEST(Plausibility, FirstImplausibleAtLooksOnlyAtFieldsTypedSoFar) {
  const records::SiteConfig site = eto_test::workedSite();
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.name);
    records::DailyRecord day = eto_test::workedRecord();
    c.change(day);
    const std::optional<eto::ImplausibleReading> found =
        eto::firstImplausibleAt(c.justTyped, day, eto_test::workedDate, site);
    if (c.message == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      // Reading through an empty optional is undefined behaviour, so the test has to end here when
      // nothing was found.
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(found->reading, c.justTyped);
      EXPECT_EQ(found->message, c.message);
    }
  }
}

}  // namespace
