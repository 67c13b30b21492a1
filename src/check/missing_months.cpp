// The check's findings on missing readings, month by month.
#include "check/missing_months.h"

#include <algorithm>
#include <bit>

#include "records/date.h"

namespace check {

namespace {

// Finds the readings missing in each month of each year. add() notes the first line where a
// reading is missing and passes the day to the month sums; finish() walks those sums and looks the
// line up again. Both sides build the key from the rounded year and month, so they must keep doing
// it alike or the lookup fails.
long keyOf(int year, int month, std::size_t reading) {
  return (static_cast<long>(year) * 16 + month) * static_cast<long>(records::kReadings) + static_cast<long>(reading);
}

MonthVerdict verdictOf(std::size_t field, records::DaysOfMonth withValue, int length) {
  if (records::kRecordFields[field].member == &records::DailyRecord::precipitation) return MonthVerdict::noTotal;
  return records::givesMean(withValue, length) ? MonthVerdict::meanHolds : MonthVerdict::noMean;
}

}  // namespace

void MissingMonths::add(const records::DailyRecord& day, long line) {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;
  std::array<double, records::kReadings> readings{};
  for (std::size_t r = 0; r < records::kReadings; ++r) {
    readings[r] = day.*records::kRecordFields[records::kReadingFields[r]].member;
    // try_emplace leaves an existing entry alone, so the first day added stays. The date is kept
    // as written, not rounded.
    if (records::isMissing(readings[r]))
      first_.try_emplace(keyOf(date->yearInt, date->monthInt, r), FirstMissing{line, {day.day, day.month, day.year}});
  }
  sums_.add(date->dayInt, date->monthInt, date->yearInt, readings);
}

std::vector<MissingMonth> MissingMonths::finish() const {
  std::vector<MissingMonth> found;
  for (const auto& m : sums_.months()) {
    const int length = m.length();
    for (std::size_t r = 0; r < records::kReadings; ++r) {
      if (m.missing(r) == 0) continue;
      // at() throws without an entry; a missing bit implies that add() made one.
      const FirstMissing& first = first_.at(keyOf(m.year, m.month, r));
      const std::size_t field = records::kReadingFields[r];
      MissingMonth month;
      month.line = first.line;
      month.date = first.date;
      month.field = field;
      month.year = m.year;
      month.month = m.month;
      month.missingDays = std::popcount(m.missing(r));
      // Days not on file are counted apart, yet they lengthen the run below, since they have no
      // value either.
      month.daysOutsideFile = length - std::popcount(m.daysPresent & records::allDaysOf(length));
      month.longestRun = records::longestMissingRun(m.withValue(r), length);
      month.verdict = verdictOf(field, m.withValue(r), length);
      found.push_back(month);
    }
  }
  // Stable, so findings on one line keep the order of the readings.
  std::stable_sort(found.begin(), found.end(),
                   [](const MissingMonth& a, const MissingMonth& b) { return a.line < b.line; });
  return found;
}

}  // namespace check
