// One finding of the record check, as data: the test it fails, the day and reading it points
// at, and what it rests on. The command line words it.
#pragma once

#include <cstddef>
#include <variant>

#include "check/missing_months.h"
#include "eto/day_intake.h"
#include "eto/plausibility.h"
#include "records/date.h"
#include "records/date_sequence.h"
#include "records/record_fields.h"

namespace check {

// The tests, in the order the summary counts them and a day's findings are listed.
enum class CheckRule {
  plausibility,  // the rules of the data entry (ranges; the comparisons are range and bulbs)
  humidity,      // relative humidity outside 0-100
  notACalendarDate,
  outOfOrder,
  missingDays,
  storedTwice,
  derivedValues,  // fields 12-19 against a recomputation with the current Config.agm
  outlier,        // robust climatological outlier (biweight z, or percentiles for skewed readings)
  missingValues,  // readings not observed, per month of a year, or never in the period
  limit,          // beyond a world record or the instrument's range
  streak,         // one value on a run of days
  frequent,       // one value on far too many days of a month
  copiedMonth,    // a month's readings equal day by day to another month's
  flatMonth,      // the maximum equal to the minimum (or the wet bulb to the dry) all month
  gap,            // separated from the rest of its calendar month by a wide gap
  range,          // the maximum below the minimum of the same day
  lagRange,       // the maximum below the minimum of the day before or after
  spike,          // far above (or below) both the day before and the day after
  bulbs,          // a bulb outside the day's extremes, or the wet bulb above the dry
};
inline constexpr std::size_t kCheckRules = 19;

// Where a finding points besides the nineteen fields: the date, or the whole day.
inline constexpr std::size_t kDateField = records::kDailyRecordFields;
inline constexpr std::size_t kWholeDay = records::kDailyRecordFields + 1;

// A derived value that differs from its recomputation.
struct DerivedMismatch {
  double recomputed = 0;
};

// What a quality test's finding rests on; the meaning of each number is the test's:
//   limit: bound = the limit broken (above it when `high`)
//   streak, frequent: days = the days with the value, of `among` days observed in the month
//   copiedMonth: other = the first day of the month it equals, days = the days compared
//   flatMonth: days = the days; otherField = the reading it equals
//   gap: bound = the nearest value of the rest of the month, limit = the widest gap allowed
//   outlier: centre and spread (biweight mean and standard deviation; or the median and the
//     95th percentile), score = the distance in spreads, limit = the score allowed, days = the
//     values the statistics rest on
//   range, bulbs: otherField and otherValue = the reading it is held against; dryBulb = the
//     bulb that tells the suspect, bothSuspect when nothing tells
//   lagRange: as range, with `other` the day the other reading belongs to
//   spike: before and after = the neighbours, limit = the jump allowed
//   missingValues (never observed): days = the days of the period
struct TestDetail {
  double bound = 0;
  bool high = true;
  long days = 0;
  long among = 0;
  records::Date other{};
  std::size_t otherField = 0;
  double otherValue = 0;
  double dryBulb = records::kMissing;
  bool bothSuspect = false;
  double centre = 0;
  double spread = 0;
  double score = 0;
  double limit = 0;
  double before = 0;
  double after = 0;
};

// What a finding rests on, by rule: the date finding, the broken entry rule, the intake's
// refusal of the recomputation, the recomputed value, the month with readings missing, a
// quality test's numbers. Relative humidity outside 0-100 needs nothing but the value.
using FindingDetail = std::variant<std::monostate, records::DateFinding, eto::ImplausibleReading, eto::DayRefusal,
                                   DerivedMismatch, MissingMonth, TestDetail>;

struct Finding {
  long line = 0;  // the day's line in the file, from 1
  records::Date date{};
  CheckRule kind = CheckRule::plausibility;
  std::size_t field = kWholeDay;     // the suspect reading: among the nineteen, kDateField or kWholeDay
  double value = records::kMissing;  // the stored value of `field`, missing where there is none
  // A finding over a run of days (a streak, a month) holds to this line; 0 for one day.
  long lastLine = 0;
  records::Date lastDate{};
  // Over a run of days, only the days whose reading is `value` are suspect (a frequent value).
  bool sameValueOnly = false;
  FindingDetail detail;
};

}  // namespace check
