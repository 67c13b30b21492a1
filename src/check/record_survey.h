// The first reading of a record for the check: the statistics of each reading by time of
// year, and the findings that need a run of days or a whole month (streaks, frequent values,
// copied and flat months, missing readings). Memory grows with the months of the record, not
// with its days.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "check/finding.h"
#include "check/missing_months.h"
#include "check/value_histogram.h"
#include "records/daily_record.h"

namespace check {

inline constexpr std::size_t kReadingCount = 8;  // in eto::Reading order
inline constexpr std::size_t kPentads = 73;      // five-day slots of the calendar year

// The slot of a calendar day (1 March and 29 February share 28 February's neighbours).
std::size_t pentadOf(int month, int day);

// A reading's value fit for the statistics: observed, within its limits and the entry rules.
bool fitForStatistics(std::size_t reading, double value);

// Which readings a test looks at.
bool isTemperature(std::size_t reading);   // the bulbs and the extremes
bool zeroIsNoStreak(std::size_t reading);  // sunshine, rain, pan, wind: zeros are the weather

// What the second reading of the record needs from the first.
struct Climate {
  // By reading and pentad (temperatures; rain, pan and wind for their percentiles).
  std::array<std::vector<ValueHistogram>, kReadingCount> byPentad;
  // By reading and calendar month (temperatures and rain), for the gap test.
  std::array<std::vector<ValueHistogram>, kReadingCount> byMonth;
  // The jump from one day to the next (temperatures), for the spike test.
  std::array<std::unique_ptr<ValueHistogram>, kReadingCount> jumps;
  std::array<long, kReadingCount> observed{};  // days with the reading fit for statistics
  std::array<long, kReadingCount> present{};   // days with the reading not missing
};

class RecordSurvey {
 public:
  RecordSurvey();
  ~RecordSurvey();

  // The fields add() reads: the date and the eight readings.
  static constexpr records::RecordFields kFieldsRead = [] {
    records::RecordFields fields = records::kDateFields;
    for (std::size_t f : records::kReadingFields) fields |= records::RecordFields{1} << f;
    return fields;
  }();

  void add(const records::DailyRecord& day, long line);

  struct Result {
    std::vector<Finding> findings;  // by line, then rule
    std::unique_ptr<Climate> climate;
    long days = 0;
  };
  Result finish();

 private:
  struct MonthState;
  struct Runs;
  void closeMonth();

  std::unique_ptr<Climate> climate_;
  std::unique_ptr<MonthState> month_;
  std::unique_ptr<Runs> runs_;
  MissingMonths missing_;
  std::vector<Finding> findings_;
  long days_ = 0;
  long firstLine_ = 0;
  records::Date firstDate_{};
};

}  // namespace check
