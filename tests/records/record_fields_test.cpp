// The field table: positions, kinds, and which readings each derived value rests on.
#include "records/record_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using records::DailyRecord;

TEST(RecordFields, EveryMemberOnceWithItsOwnName) {
  std::set<std::string_view> csvNames;
  for (std::size_t i = 0; i < records::kDailyRecordFields; ++i) {
    const records::RecordField& field = records::kRecordFields[i];
    EXPECT_EQ(records::fieldIndex(field.member), i) << field.csvName;
    EXPECT_TRUE(csvNames.insert(field.csvName).second) << field.csvName;
    EXPECT_FALSE(field.name.empty());
    EXPECT_FALSE(field.screenLabel.empty());
  }
}

TEST(RecordFields, TheLineHoldsTheDateThenEightReadingsThenEightDerivedValues) {
  EXPECT_EQ(records::kReadingFields, (std::array<std::size_t, 8>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(records::kDerivedFields, (std::array<std::size_t, 8>{11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(records::kDateFields, 0b111u);
  EXPECT_EQ(records::fieldBit(&DailyRecord::etoHargreaves), records::RecordFields{1} << 18);
}

// Every reader and writer takes the order from the table; the struct declares its members
// in the same order, so that a record written out member by member reads the same.
TEST(RecordFields, TheStructDeclaresTheFieldsInTheTablesOrder) {
  DailyRecord day;
  const char* first = reinterpret_cast<const char*>(&day);
  for (std::size_t i = 0; i < records::kDailyRecordFields; ++i)
    EXPECT_EQ(reinterpret_cast<const char*>(&(day.*records::kRecordFields[i].member)) - first,
              static_cast<std::ptrdiff_t>(i * sizeof(double)))
        << records::kRecordFields[i].csvName;
}

TEST(RecordFields, ValuesAndFieldsFollowTheTable) {
  DailyRecord day;
  std::array<double*, records::kDailyRecordFields> pointers = records::fields(day);
  for (std::size_t i = 0; i < pointers.size(); ++i) *pointers[i] = static_cast<double>(i + 1);
  EXPECT_EQ(day.day, 1);
  EXPECT_EQ(day.sunshineHours, 8);
  EXPECT_EQ(day.etoHargreaves, 19);
  EXPECT_EQ(records::values(day)[10], day.wind);
}

// A derived value is missing exactly when a reading its formula reads is missing: each row
// names the readings of one formula; every other reading may be missing without harm.
TEST(RecordFields, DerivedValuesFollowTheReadingsTheirFormulasRead) {
  using M = double DailyRecord::*;
  struct Row {
    M derived;
    std::vector<M> reads;
  };
  const M dry = &DailyRecord::dryBulbTemp, wet = &DailyRecord::wetBulbTemp, tmax = &DailyRecord::maxTemp,
          tmin = &DailyRecord::minTemp, sun = &DailyRecord::sunshineHours, pan = &DailyRecord::panEvaporation,
          wind = &DailyRecord::wind;
  const Row table[] = {
      {&DailyRecord::meanTemp, {tmax, tmin}},
      {&DailyRecord::relativeHumidity, {dry, wet}},
      {&DailyRecord::panCoefficient, {dry, wet, wind}},
      {&DailyRecord::etoPan, {dry, wet, wind, pan}},
      {&DailyRecord::etoPenman, {dry, wet, tmax, tmin, sun, wind}},
      {&DailyRecord::etoRadiation, {dry, wet, tmax, tmin, sun, wind}},
      {&DailyRecord::etoLinacre, {dry, wet}},
      {&DailyRecord::etoHargreaves, {tmax, tmin, sun}},
  };
  for (const Row& row : table) {
    for (std::size_t r : records::kReadingFields) {
      const M reading = records::kRecordFields[r].member;
      DailyRecord day;
      day.*row.derived = 1.5;
      day.*reading = records::kMissing;
      records::markDerivedOfMissing(day);
      EXPECT_EQ(records::isMissing(day.*row.derived),
                std::find(row.reads.begin(), row.reads.end(), reading) != row.reads.end())
          << records::kRecordFields[records::fieldIndex(row.derived)].csvName << " with "
          << records::kRecordFields[r].csvName << " missing";
    }
  }
  // Rain is read by no formula.
  DailyRecord rainless;
  rainless.precipitation = records::kMissing;
  records::markDerivedOfMissing(rainless);
  for (std::size_t d : records::kDerivedFields) EXPECT_FALSE(records::isMissing(records::values(rainless)[d]));
}

TEST(RecordFields, ADayWithoutAnyReadingWasNotObserved) {
  DailyRecord day;
  EXPECT_FALSE(records::nothingObserved(day));
  for (std::size_t r : records::kReadingFields) day.*records::kRecordFields[r].member = records::kMissing;
  EXPECT_TRUE(records::nothingObserved(day));
  day.precipitation = 0;
  EXPECT_FALSE(records::nothingObserved(day));
  EXPECT_EQ(records::missingReadings(day), 0b110'1111'1000u);  // bits 3-10 but the rain (8)
}

}  // namespace
