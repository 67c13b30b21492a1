// The suspect readings of the check stored as missing: which findings can be marked, and what
// a mark does to the days it covers.
#pragma once

#include <cstddef>
#include <vector>

#include "check/finding.h"
#include "records/daily_record.h"

namespace check {

// A finding that points at a reading the check suspects: those of the entry rules, the limits
// and the quality tests. Dates, derived values and missing readings point at none.
bool pointsAtReading(const Finding& finding);

// The tests `all` marks: every one that points at a reading, but the copied month, which
// cannot tell the copy from the month it copies.
bool markedByAll(CheckRule rule);

// A suspect reading to store as missing, on one day or over a run of days.
struct Mark {
  long firstLine = 0;
  long lastLine = 0;
  std::size_t field = 0;             // among the nineteen: a reading
  double value = records::kMissing;  // with sameValueOnly, the days holding this value only
  bool sameValueOnly = false;
  CheckRule test = CheckRule::plausibility;
};
Mark markOf(const Finding& finding);

// Whether the mark covers the day on `line` holding `day`.
bool covers(const Mark& mark, long line, const records::DailyRecord& day);

// Marks by their first line, handed out for each line in turn (the lines in increasing order):
// the marks that cover it. Memory grows with the marks, not with the days.
class MarksByLine {
 public:
  explicit MarksByLine(std::vector<Mark> marks);
  // The marks covering `line`, in the order they were found.
  std::vector<Mark> at(long line, const records::DailyRecord& day);

 private:
  std::vector<Mark> marks_;
  std::size_t next_ = 0;
  std::vector<Mark> open_;
};

}  // namespace check
