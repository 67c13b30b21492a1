// The month rule's tests of one month of one year.
#include "records/month_rule.h"

namespace records {

// Judges from one bit per day whether a month gives a mean or a total, ignoring bits past its
// length; also counts a period's whole years.
int longestMissingRun(DaysOfMonth withValue, int daysInMonth) {
  DaysOfMonth missing = ~withValue & allDaysOf(daysInMonth);
  int longest = 0;
  while (missing != 0) {
    const int start = std::countr_zero(missing);
    const int run = std::countr_one(missing >> start);
    if (run > longest) longest = run;
    // With days 5 to 7 missing, start is 4 and run 3, so days 1 to 7 are cleared and the next turn
    // finds a later run.
    missing &= ~(allDaysOf(start + run));
  }
  return longest;
}

int yearsOfPeriod(double first, double last) {
  // From 1990.5 to 1993.2 this is 1993 - 1991 + 1 = 3.
  const double years = std::floor(last) - std::ceil(first) + 1;
  // Negated so that a NaN bound also gives 0.
  if (!(years > 0)) return 0;
  return years > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(years);
}

bool givesMean(DaysOfMonth withValue, int daysInMonth) {
  const DaysOfMonth days = withValue & allDaysOf(daysInMonth);
  const int missing = daysInMonth - std::popcount(days);
  return daysInMonth > 0 && missing <= kMostMissingDaysForMean &&
         longestMissingRun(days, daysInMonth) <= kMostConsecutiveMissingDaysForMean;
}

bool givesTotal(DaysOfMonth withValue, int daysInMonth) {
  return daysInMonth > 0 && (withValue & allDaysOf(daysInMonth)) == allDaysOf(daysInMonth);
}

}  // namespace records
