// The rules that make one day of the archive's rows: which row gives which reading, the
// extremes, sums and means of the hours, and the conversions to what an operator types.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "archive/archive_columns.h"
#include "archive/archive_day.h"
#include "archive/archive_header.h"
#include "records/site_config.h"

namespace archive {

// The values of one row by quantity (the first column of each); NaN where the cell is missing
// or the file has no such column.
using RowValues = std::array<double, kQuantities>;

inline double valueOf(const RowValues& row, Quantity quantity) { return row[static_cast<std::size_t>(quantity)]; }

// The rows of one day by hour: UTC hours for synoptic rows, local hours for hourly rows.
using DayHours = std::array<std::optional<RowValues>, 24>;

// A day of hourly rows needs this many of its hours for a mean or an extreme.
inline constexpr int kFewestHours = 18;

struct DayRules {
  int observationHour = 12;  // UTC hour of the bulbs in synoptic rows (0, 12 or 18)
  int utcOffset = -3;        // local time minus UTC, hours, for hourly rows
  records::SiteConfig site;  // latitude, longitude and Angstrom a and b for the sunshine
};

// Where each of the eight readings comes from in a file of this header (its columns, its
// export and its periodicity as the rows have it), in reading order.
std::vector<ReadingSource> readingSources(const ArchiveHeader& header);

// The synoptic rows of a date (UTC 0000, 1200, 1800) and the 1800 row of the day before, when
// the file has it.
struct SynopticDay {
  const DayHours& hours;
  std::optional<RowValues> eveningBefore;
};

// A conventional day from its synoptic rows: the bulbs from the observation hour (or, where
// the file has no bulbs, the day's mean temperature and humidity from the row that holds
// them), the maximum and the sunshine from 0000, the minimum from 1200, the wind from the day's
// mean (or the mean of the three synoptic speeds). The rain is the 24 hours that end at 12
// UTC: the text export's 1200 row holds their total; the CSV's rows each hold the hours since
// the row before, so the day before's 1800 row and the date's 0000 and 1200 rows are summed,
// and a missing one leaves the day without a total.
std::array<double, kReadings> synopticReadings(const SynopticDay& day, const CalendarDay& date,
                                               const std::vector<ReadingSource>& sources, const DayRules& rules,
                                               DerivedCounts& counts);

// The number of the day's hours that have a row.
int hoursPresent(const DayHours& hours);

// An automatic day from the hours of its local date (local hour 0-23): the extremes of the
// hours, the rain and the radiation summed, the bulbs at 1200 UTC, the wind the mean speed. A
// mean or an extreme needs 18 hours with a value; a sum needs every hour. For the radiation,
// an hour without a value whose sun is low (sun_hours.h: dark, or dawn and dusk) counts as 0;
// a blank hour of the day's body leaves the day without sunshine.
std::array<double, kReadings> hourlyReadings(const DayHours& hours, const CalendarDay& date,
                                             const std::vector<ReadingSource>& sources, const DayRules& rules,
                                             DerivedCounts& counts);

// A day of a daily file: one row.
std::array<double, kReadings> dailyReadings(const RowValues& row, const CalendarDay& date,
                                            const std::vector<ReadingSource>& sources, const DayRules& rules,
                                            DerivedCounts& counts);

}  // namespace archive
