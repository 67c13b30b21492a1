// How the rows of an archive file come: how many a date, at which hours, how far apart the
// dates. The rows decide whether the file is daily, synoptic or hourly; the header's
// "Periodicidade da Medicao" line and the column names only say what the file claims.
#pragma once

#include <array>
#include <optional>

#include "archive/archive_header.h"
#include "archive/archive_text.h"

namespace archive {

struct RowShape {
  long rows = 0;                    // rows with a readable date (and hour, where the file has one)
  long dates = 0;                   // dates those rows hold
  std::array<long, 24> atHour{};    // rows at each UTC hour
  long datesApart = 0;              // successive dates compared
  long datesAMonthApart = 0;        // of those, 28 days apart or more
  std::optional<RowTime> firstRow;  // the earliest row of the file, for the order of the files

  void add(const RowTime& time);
  // Rows at hours other than the synoptic 0000, 1200 and 1800 UTC.
  long offSynopticRows() const { return rows - atHour[0] - atHour[12] - atHour[18]; }

 private:
  std::optional<CalendarDay> lastDate_;
};

// What the rows say: hourly when a date holds more than four rows or many rows lie off the
// synoptic hours, synoptic when the rows have an hour and lie on those hours, daily when they
// have none; monthly (nothing: not days) when one-row dates lie a month apart, or when a file of
// a single date says so in its header or its columns.
std::optional<Periodicity> periodicityOfRows(const RowShape& shape, const ArchiveHeader& header);

// Days from 1/1/1 (proleptic, every fourth year a leap year as the station's calendar has it).
long dayNumber(const CalendarDay& day);

}  // namespace archive
