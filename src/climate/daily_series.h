// The daily maximum and minimum temperatures and rain of a record, day after day from 1
// January of its first year to 31 December of its last, missing where the record holds no
// value (or no day): what the ETCCDI indices read.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace climate {

struct DayReadings {
  double maxTemp;
  double minTemp;
  double rain;
};

class DailySeries {
 public:
  // A day by its whole day, month and year; a day its month does not have joins nothing.
  void add(int day, int month, int year, DayReadings readings);
  bool empty() const { return years_.empty(); }
  int firstYear() const { return years_.empty() ? 0 : years_.begin()->first; }
  int lastYear() const { return years_.empty() ? -1 : years_.rbegin()->first; }
  // The readings of a day (all missing for one the record does not hold, or before and
  // after it); month 0 or 13 and days past the month's end count on into the next.
  DayReadings at(int day, int month, int year) const;

 private:
  std::map<int, std::vector<DayReadings>> years_;  // 366 days a year, by day of the year
};

// Day 1-366 of the year by the station's calendar (every year divisible by 4 a leap year).
int dayOfYear(int day, int month, int year);

}  // namespace climate
