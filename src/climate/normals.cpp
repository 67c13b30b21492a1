#include "climate/normals.h"

namespace climate {

bool enoughYears(int years, int periodYears) { return years > 0 && 5 * years >= 4 * periodYears; }

StationNormals normalsOf(const MonthTallies& tallies, NormalsPeriod period) {
  StationNormals normals{};
  std::array<std::array<double, kElements>, 12> sums{};
  for (int year = period.first; year <= period.last; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthTally* tally = tallies.find({year, month});
      if (tally == nullptr) continue;
      const auto m = static_cast<std::size_t>(month - 1);
      for (std::size_t e = 0; e < kElements; ++e) {
        const MonthValue value = monthValueOf(*tally, kElementTable[e].element);
        if (!value.has()) continue;
        sums[m][e] += value.value;
        ++normals[m][e].years;
      }
    }
  }
  for (std::size_t m = 0; m < 12; ++m)
    for (std::size_t e = 0; e < kElements; ++e)
      if (enoughYears(normals[m][e].years, period.years())) normals[m][e].value = sums[m][e] / normals[m][e].years;
  return normals;
}

}  // namespace climate
