#include "climate/month_tallies.h"

namespace climate {

MonthValue monthValueOf(const MonthTally& month, Element element) {
  const std::size_t e = slotOf(element);
  const int length = month.length();
  MonthValue result;
  if (kElementTable[e].kind == MonthlyKind::mean) {
    const int missing = length - std::popcount(month.withValue[e]);
    if (missing > records::kMostMissingDaysForMean) result.gap = MonthGap::missingDays;
    else if (records::longestMissingRun(month.withValue[e], length) > records::kMostConsecutiveMissingDaysForMean)
      result.gap = MonthGap::missingRun;
    else result.value = month.sums[e] / month.count[e];
    return result;
  }
  if (!records::givesTotal(month.withValue[e], length)) result.gap = MonthGap::incomplete;
  else result.value = month.sums[e];
  return result;
}

void MonthTallies::add(int day, int month, int year, const std::array<double, kElements>& values) {
  const int length = records::daysInMonth(month, year);
  if (day < 1 || day > length) return;
  const long key = keyOf(year, month);
  if (key != currentKey_) {
    auto [at, added] = months_.try_emplace(key);
    if (added) at->second.when = {year, month};
    current_ = &at->second;
    currentKey_ = key;
  }
  const records::DaysOfMonth bit = records::DaysOfMonth{1} << (day - 1);
  for (std::size_t e = 0; e < kElements; ++e) {
    if (records::isMissing(values[e])) continue;
    current_->withValue[e] |= bit;
    ++current_->count[e];
    current_->sums[e] += values[e];
  }
}

const MonthTally* MonthTallies::find(YearMonth when) const {
  auto at = months_.find(keyOf(when.year, when.month));
  return at == months_.end() ? nullptr : &at->second;
}

MonthlySeries MonthTallies::series(Element element) const {
  MonthlySeries result;
  if (months_.empty()) return result;
  result.first = months_.begin()->second.when;
  const long first = months_.begin()->first;
  result.values.assign(static_cast<std::size_t>(months_.rbegin()->first - first + 1), kEmpty);
  for (const auto& [key, month] : months_) {
    const MonthValue value = monthValueOf(month, element);
    if (value.has()) result.values[static_cast<std::size_t>(key - first)] = value.value;
  }
  return result;
}

}  // namespace climate
