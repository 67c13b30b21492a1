#include "climate/daily_series.h"

#include "records/daily_record.h"
#include "records/date.h"

namespace climate {

namespace {
constexpr DayReadings kNoDay{records::kMissing, records::kMissing, records::kMissing};
constexpr std::size_t kYearSlots = 366;
}  // namespace

int dayOfYear(int day, int month, int year) {
  int before = 0;
  for (int m = 1; m < month; ++m) before += records::daysInMonth(m, year);
  return before + day;
}

void DailySeries::add(int day, int month, int year, DayReadings readings) {
  if (day < 1 || day > records::daysInMonth(month, year)) return;
  std::vector<DayReadings>& days = years_[year];
  if (days.empty()) days.assign(kYearSlots, kNoDay);
  days[static_cast<std::size_t>(dayOfYear(day, month, year) - 1)] = readings;
}

DayReadings DailySeries::at(int day, int month, int year) const {
  while (month < 1) {
    month += 12;
    --year;
  }
  while (month > 12) {
    month -= 12;
    ++year;
  }
  while (day < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day += records::daysInMonth(month, year);
  }
  while (day > records::daysInMonth(month, year)) {
    day -= records::daysInMonth(month, year);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  auto found = years_.find(year);
  if (found == years_.end()) return kNoDay;
  return found->second[static_cast<std::size_t>(dayOfYear(day, month, year) - 1)];
}

}  // namespace climate
