// Month lengths as the station uses them: every year divisible by 4 is a leap
// year (no century rule), and month numbers outside 1-12 have no length.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace records {

// Month labels as the screens and tables write them, "Jan" to "Dez" (index 0 is January);
// "" outside 0-11.
inline const char* monthLabel(std::size_t month) {
  constexpr const char* kMonthLabels[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
  return month < 12 ? kMonthLabels[month] : "";
}

// 28-31, or 0 when the month has no length.
constexpr int daysInMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 0;
  }
}

// The slot (0 for January) of a stored month in a twelve-month table: the month rounded
// half away from zero; nothing for a month outside 1-12 (or no number at all).
inline std::optional<std::size_t> monthSlot(double month) {
  const double rounded = std::round(month);
  if (!(rounded >= 1 && rounded <= 12)) return std::nullopt;
  return static_cast<std::size_t>(rounded) - 1;
}

}  // namespace records
