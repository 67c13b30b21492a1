// Archive files as a stream of days: the rows of one station, in one or several files given in
// any order, made into days as an operator would type them, one at a time.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "archive/archive_day.h"
#include "archive/archive_header.h"
#include "archive/archive_problem.h"
#include "archive/day_rules.h"
#include "archive/row_shape.h"

namespace archive {

// What the reading found, for the import's summary.
struct ArchiveSummary {
  ArchiveHeader header;                // of the earliest file; its periodicity as the rows have it
  std::vector<ReadingSource> sources;  // where each reading came from (the earliest file's columns)
  DerivedCounts derived;
  long files = 0;
  long rows = 0;
  long days = 0;  // days handed on (the days at either end without any reading are not)
  RowShape shape;  // the rows of every file: how many, on how many dates, at which hours
  std::vector<ArchiveNotice> notices;  // last lines left out
};

// Receives each day in date order; false stops the reading (the receiver says why).
using ArchiveDayHandler = std::function<bool(const ArchiveDay&)>;

// Reads every file of one station: their headers first (one kind of export, one station, the
// files put in the order of their first rows), then the rows, each day handed on as soon as
// its rows are complete, so that memory does not grow with the files. A day the files leave
// out is not handed on (the import decides about gaps); a day at the start or the end of the
// files that has no reading at all (the local day of the first or last UTC hours) is dropped.
std::variant<ArchiveSummary, ArchiveProblem> readArchiveDays(const std::vector<std::string>& paths,
                                                             const DayRules& rules, const ArchiveDayHandler& handle);

// Only the header of one file, for a site taken from it.
std::variant<ArchiveHeader, ArchiveProblem> readArchiveHeaderOf(const std::string& path);

}  // namespace archive
