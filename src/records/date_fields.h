// The date fields as whole numbers: rounded half away from zero into the 16-bit
// integers that index the month tables.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "records/rounded_date.h"

namespace records {

// The rounded value, or nothing when it does not fit a 16-bit integer (or is no number).
inline std::optional<std::int16_t> roundDateField(double value) {
  // A stored date is whole already: it needs no rounding.
  if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
    const auto whole = static_cast<std::int16_t>(value);
    if (whole == value) return whole;
  }
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::round(value);
  if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

// A stored or typed date as the computation reads it; nothing when a field does not round.
inline std::optional<RoundedDate> roundDate(double day, double month, double year) {
  const std::optional<std::int16_t> dayInt = roundDateField(day);
  const std::optional<std::int16_t> monthInt = roundDateField(month);
  const std::optional<std::int16_t> yearInt = roundDateField(year);
  if (!dayInt || !monthInt || !yearInt) return std::nullopt;
  return RoundedDate{*dayInt, *monthInt, *yearInt};
}

}  // namespace records
