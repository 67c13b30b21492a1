// Daily observations as CSV for the report and chart tests.
#pragma once

#include <sstream>
#include <string>

namespace clitest {

// Two years of days: wet summers, dry winters, so that the balance has deficits and surpluses;
// the sunshine stays within the shortest day at the site of the tests (10.8 h).
inline std::string twoYearsCsv() {
  std::string csv = "data,seco,umido,max,min,ins,chuva,eca,vento\n";
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int year = 1995; year <= 1996; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = month == 2 ? (year % 4 == 0 ? 29 : 28) : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
      const bool wet = month <= 3 || month >= 11;
      for (int day = 1; day <= length; ++day) {
        std::ostringstream row;
        row << day << '/' << month << '/' << year << ',' << 22 + next(80) / 10.0 << ',' << 16 + next(30) / 10.0 << ','
            << 29 + next(50) / 10.0 << ',' << 12 + next(40) / 10.0 << ',' << next(100) / 10.0 << ','
            << (wet && next(3) == 0 ? 10 + next(300) / 10.0 : 0.0) << ',' << 3 + next(40) / 10.0 << ','
            << 40 + next(120) << '\n';
        csv += row.str();
      }
    }
  }
  return csv;
}

}  // namespace clitest
