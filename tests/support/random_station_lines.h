// Random station lines as the program writes them, and bytes that disturb them: the files of
// the tests that hold a quick reading against the plain one.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <string>

#include "records/daily_record.h"
#include "records/record_fields.h"
#include "records/station_file.h"

namespace testing_support {

inline double randomValue(std::mt19937_64& random) {
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-15, 35);  // some beyond the quick range of -12 to 32
  std::uniform_int_distribution<int> kind(0, 9);
  switch (kind(random)) {
    case 0: return 0;
    case 1: return std::round(mantissa(random) * 100);
    default: return mantissa(random) * std::pow(10.0, exponent(random));
  }
}

// Now and then a reading or a derived value is missing ("NA"); a date never is.
inline std::string randomLine(std::mt19937_64& random) {
  records::DailyRecord record;
  std::array<double*, records::kDailyRecordFields> all = records::fields(record);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool missing = i >= 3 && std::uniform_int_distribution<int>(0, 19)(random) == 0;
    *all[i] = missing ? records::kMissing : randomValue(random);
  }
  return *records::formatStationLine(record);
}

// A byte that could turn the layout into something else, or keep it.
inline char disturbingByte(std::mt19937_64& random) {
  static const char bytes[] = {' ', '-', '+', ',', '.', 'E', 'e', '0', '5', '9', '\r', '\n', '\t', '\x1a',
                               'x', '\x7f', '\x80', '\xff', '\0', 'N', 'A'};
  return bytes[std::uniform_int_distribution<std::size_t>(0, sizeof bytes - 1)(random)];
}

}  // namespace testing_support
