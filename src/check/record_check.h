// The check of a stored record, second reading: every rule a day and its neighbours can break,
// with the statistics and the month findings of the first reading (record_survey.h), handed
// out in file order as they are found. Memory does not grow with the findings.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "check/finding.h"
#include "check/record_survey.h"
#include "records/date_sequence.h"
#include "records/site_config.h"

namespace check {

class RecordCheck {
 public:
  using Sink = std::function<void(const Finding&)>;

  // The survey of the same days; each finding goes to `sink` by line, a line's in rule order.
  RecordCheck(const records::SiteConfig& site, RecordSurvey::Result survey, Sink sink);
  ~RecordCheck();

  // The day on the given line of the file (from 1), in the order the survey read them.
  void add(const records::DailyRecord& day, long line);
  // The findings still held.
  void finish();

  const std::array<long, kCheckRules>& counts() const { return counts_; }
  long days() const { return days_; }
  long findings() const { return total_; }

 private:
  struct Slot {
    records::DailyRecord day{};
    long line = 0;
    long dayNumber = -1;  // days since an epoch; -1 for a date that does not round
    bool rangeBroken = false;
  };
  struct Statistics;

  void addFinding(Finding finding);
  void dayFindings(const Slot& slot);
  void climateFindings(const Slot& slot);
  void consistencyFindings(Slot& slot);
  void neighbourFindings();
  void flush(long upToLine);
  void checkDerivedValues(const records::DailyRecord& day, long line);

  records::SiteConfig site_;
  Sink sink_;
  std::unique_ptr<Statistics> statistics_;
  std::vector<Finding> early_;  // the survey's, by line
  std::size_t nextEarly_ = 0;
  std::vector<Finding> pending_;
  std::deque<Slot> window_;  // the last three days
  records::DateSequence dates_;
  std::array<long, kCheckRules> counts_{};
  long days_ = 0;
  long total_ = 0;
};

}  // namespace check
