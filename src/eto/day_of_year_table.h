// Values that depend only on the day of the year, each computed the first time it is asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace eto {

// A run over a century of one site asks for each day of the year a hundred times; the table
// computes its values 366 times instead of 36,525, and the same computation on the same
// inputs gives the same values. Days of the year outside 1-366 are computed each time.
template <typename Values>
class DayOfYearTable {
 public:
  // The values of dayOfYear: compute(dayOfYear) the first time, kept from then on.
  template <typename Compute>
  const Values& at(std::int16_t dayOfYear, Compute compute) {
    if (dayOfYear < 1 || dayOfYear > kDaysInLeapYear) return outsideTheYear_ = compute(dayOfYear);
    std::optional<Values>& day = days_[static_cast<std::size_t>(dayOfYear)];
    if (!day) day = compute(dayOfYear);
    return *day;
  }

  // Forgets every day, for values of other inputs.
  void clear() { days_.fill(std::nullopt); }

 private:
  static constexpr std::int16_t kDaysInLeapYear = 366;
  std::array<std::optional<Values>, kDaysInLeapYear + 1> days_{};
  Values outsideTheYear_{};
};

}  // namespace eto
