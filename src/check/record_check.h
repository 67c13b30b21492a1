// The check of a stored record: every rule a day, a run of days or a calendar month can
// break, found in one reading of the station file. The findings are data; the command line
// words them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

#include "check/missing_months.h"
#include "check/monthly_outliers.h"
#include "eto/day_intake.h"
#include "eto/plausibility.h"
#include "records/date.h"
#include "records/date_sequence.h"
#include "records/record_fields.h"
#include "records/site_config.h"

namespace check {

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

// Where a finding points besides the nineteen fields: the date, or the whole day.
inline constexpr std::size_t kDateField = records::kDailyRecordFields;
inline constexpr std::size_t kWholeDay = records::kDailyRecordFields + 1;

// A derived value that differs from its recomputation.
struct DerivedMismatch {
  double recomputed = 0;
};

// What a finding rests on, by rule: the date finding, the broken entry rule, the intake's
// refusal of the recomputation, the recomputed value, the month's statistics, the month
// with readings missing. Relative humidity outside 0-100 needs nothing but the value.
using FindingDetail = std::variant<std::monostate, records::DateFinding, eto::ImplausibleReading, eto::DayRefusal,
                                   DerivedMismatch, Outlier, MissingMonth>;

struct Finding {
  long line = 0;  // the day's line in the file, from 1
  records::Date date{};
  CheckRule kind = CheckRule::plausibility;
  std::size_t field = kWholeDay;  // among the nineteen, kDateField or kWholeDay
  double value = records::kMissing;  // the stored value of `field`, missing where there is none
  FindingDetail detail;
};

// Takes the days in file order and keeps only the findings and fixed statistics.
class RecordCheck {
 public:
  explicit RecordCheck(const records::SiteConfig& site);

  // The day on the given line of the file (from 1).
  void add(const records::DailyRecord& day, long line);

  struct Result {
    std::vector<Finding> findings;  // by line; the findings of one line in rule order
    std::array<long, kCheckRules> counts{};
    long days = 0;  // days checked
    // Each month, reading and side with more 4-sigma values than are listed.
    std::vector<OutlierResult::Overflow> unlistedOutliers;
  };
  Result finish() const;

 private:
  void addFinding(CheckRule kind, const records::DailyRecord& day, std::size_t field, double value,
                  FindingDetail detail);
  void checkDerivedValues(const records::DailyRecord& day);

  records::SiteConfig site_;
  long line_ = 0;  // of the day being checked
  long days_ = 0;
  records::DateSequence dates_;
  std::unique_ptr<MonthlyOutliers> outliers_;  // large: kept off the stack
  MissingMonths missing_;
  std::vector<Finding> findings_;
};

}  // namespace check
