// The check of a stored record: every rule a day, a run of days or a calendar month can
// break, found in one reading of the station file.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/missing_months.h"
#include "records/date_sequence.h"
#include "check/monthly_outliers.h"
#include "records/record_fields.h"
#include "records/date.h"
#include "records/site_config.h"

namespace cli {

// The rules, in the order the summary counts them.
enum class CheckRule {
  plausibility,    // the rules of the data entry
  humidity,        // relative humidity outside 0-100
  notACalendarDate,
  outOfOrder,
  missingDays,
  storedTwice,
  derivedValues,   // fields 12-19 against a recomputation with the current Config.agm
  outlier,         // more than 4 standard deviations from the calendar month's mean
  missingValues,   // readings not observed, per month of a year, and what the month rule makes of it
};
inline constexpr std::size_t kCheckRules = 9;

// The rule's name in the summary, UTF-8 ("plausibilidade").
const char* checkRuleName(CheckRule rule);

struct Finding {
  long line = 0;         // the day's line in the file, from 1
  records::Date date{};
  std::string field;     // an export column name ("wetBulbTemp"), "date", or "" for the whole day
  std::string value;     // plain, with a decimal point
  std::string rule;      // in words, UTF-8
  CheckRule kind = CheckRule::plausibility;
};

// Takes the days in file order and keeps only the findings and fixed statistics.
class RecordCheck {
 public:
  explicit RecordCheck(const records::SiteConfig& site);

  // The day on the given line of the file (from 1).
  void add(const records::DailyRecord& day, long line);

  struct Result {
    std::vector<Finding> findings;   // by line; the findings of one line in rule order
    std::array<long, kCheckRules> counts{};
    long days = 0;  // days checked
    // "julho (maxTemp), acima da média" for each month, reading and side with more 4-sigma
    // values than are listed.
    std::vector<std::string> unlistedOutliers;
  };
  Result finish() const;

 private:
  void addFinding(CheckRule kind, const records::DailyRecord& day, std::string field, std::string value,
                  std::string rule);
  void checkDerivedValues(const records::DailyRecord& day);

  records::SiteConfig site_;
  long line_ = 0;  // of the day being checked
  long days_ = 0;
  records::DateSequence dates_;
  std::unique_ptr<check::MonthlyOutliers> outliers_;  // large: kept off the stack
  check::MissingMonths missing_;
  std::vector<Finding> findings_;
};

}  // namespace cli
