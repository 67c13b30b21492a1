// The readings missing in each month of each year of a record, with what the month rule then
// makes of that month: one finding of the check per month, year and reading, as data.
#pragma once

#include <map>
#include <vector>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/month_rule.h"
#include "records/record_fields.h"

namespace check {

// What the month rule makes of a month with a reading missing: precipitation is a total, the
// other readings give means.
enum class MonthVerdict {
  meanHolds,  // no more than 5 days missing, no more than 3 in a row
  noMean,     // too many days missing, or too many in a row
  noTotal,    // a total needs every day
};

struct MissingMonth {
  long line = 0;  // the first day of the month with the reading missing
  records::Date date{};
  std::size_t field = 0;  // among the nineteen
  int year = 0;
  int month = 0;            // 1-12
  int missingDays = 0;      // days on file with the reading missing
  int daysOutsideFile = 0;  // days of the month the file does not hold
  int longestRun = 0;       // the longest run of days without the value
  MonthVerdict verdict = MonthVerdict::meanHolds;
};

class MissingMonths {
 public:
  // A day of the record on the given line; a date that does not round joins no month.
  void add(const records::DailyRecord& day, long line);

  // One entry per month of a year and reading with a missing value, by line.
  std::vector<MissingMonth> finish() const;

 private:
  struct FirstMissing {
    long line = 0;
    records::Date date{};
  };
  records::MonthRuleSums<records::kReadings> sums_;
  std::map<long, FirstMissing> first_;  // (year * 16 + month) * kReadings + reading
};

}  // namespace check
