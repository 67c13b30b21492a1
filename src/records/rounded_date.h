// The date of one day as the computation reads it: day, month and year rounded
// to 16-bit integers by the data-entry dialog.
#pragma once

#include <cstdint>

namespace records {

struct RoundedDate {
  std::int16_t dayInt = 0;
  std::int16_t monthInt = 0;
  std::int16_t yearInt = 0;
};

}  // namespace records
