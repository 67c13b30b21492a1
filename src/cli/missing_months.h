// The readings missing in each month of each year of a record, with what the month rule then
// makes of that month: one finding of the check per month, year and reading.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/month_rule.h"
#include "records/record_fields.h"

namespace cli {

struct MissingMonth {
  long line = 0;  // the first day of the month with the reading missing
  records::Date date{};
  std::size_t field = 0;  // among the nineteen
  std::string rule;       // in words, UTF-8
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

}  // namespace cli
