// One day of an archive file as an operator would type it, and the sources of its readings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_columns.h"
#include "archive/archive_text.h"
#include "records/daily_record.h"
#include "records/record_fields.h"

namespace archive {

// The place of a reading among the eight of the field table.
constexpr std::size_t readingSlot(double records::DailyRecord::*member) {
  for (std::size_t i = 0; i < records::kReadings; ++i)
    if (records::kRecordFields[records::kReadingFields[i]].member == member) return i;
  return records::kReadings;
}

// The eight readings in the order of the field table (the order the entry dialogs ask for
// them); the wind as typed (the program multiplies it by 1.15). A reading the archive does not
// give is a quiet NaN.
inline constexpr std::size_t kReadings = records::kReadings;
enum class Reading : std::size_t {
  dryBulb = readingSlot(&records::DailyRecord::dryBulbTemp),
  wetBulb = readingSlot(&records::DailyRecord::wetBulbTemp),
  maxTemp = readingSlot(&records::DailyRecord::maxTemp),
  minTemp = readingSlot(&records::DailyRecord::minTemp),
  sunshine = readingSlot(&records::DailyRecord::sunshineHours),
  rain = readingSlot(&records::DailyRecord::precipitation),
  pan = readingSlot(&records::DailyRecord::panEvaporation),
  wind = readingSlot(&records::DailyRecord::wind),
};

struct ArchiveDay {
  CalendarDay date;
  std::array<double, kReadings> readings{};
  std::string_view file;  // the file (as given to the reader, for as long as it reads) and line of
                          // the day's first row, for messages
  long line = 0;
  bool fewHours = false;  // hourly rows: fewer than 18 of the day's hours
};

// How a reading is obtained from the columns of a file.
enum class Source {
  absent,           // no column gives it: missing on every day
  column,           // the column's value as it is
  dailyMean,        // the dry bulb from the day's mean temperature (compensated or of the hours)
  fromDewPoint,     // the wet bulb from the dry bulb and the dew point
  fromHumidity,     // the wet bulb from the dry bulb and the relative humidity
  fromRadiation,    // the sunshine from the global radiation (Angstrom)
  windAt10m,        // the wind from the mean speed at 10 m, m/s
  toTwelveUtc,      // the rain of the 24 hours that end at 12 UTC: 1800 the day before, 0000, 1200
  atTwelveUtc,      // the rain of the 1200 row, which holds the 24 hours' total (the text export)
  sumOfHours,       // the rain or the sunshine: the sum of the local day's hours
};

struct ReadingSource {
  Reading reading = Reading::dryBulb;
  Source source = Source::absent;
  Quantity quantity = Quantity::other;  // the column read (for a derived reading, the other input)
  std::string column;                   // its name in the file
};

// The kinds of derived reading the summary counts, one count per kind.
struct DerivedCounts {
  long wetBulbFromDewPoint = 0;
  long wetBulbFromHumidity = 0;
  long sunshineFromRadiation = 0;
  long windFrom10m = 0;
  long dryBulbFromMean = 0;
  long daysWithFewHours = 0;  // hourly days with fewer than 18 of their hours
  long sunshineWithLowSunBlank = 0;  // sunshine of days whose blank low-sun hours counted as 0
  std::array<long, kReadings> daysWithValue{};     // the days handed on with each reading
  std::array<std::uint32_t, kReadings> utcRows{};  // synoptic rows (bit = UTC hour) that gave each
};

}  // namespace archive
