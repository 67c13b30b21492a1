// Climatological normals of one station: per calendar month and element, the mean of the
// monthly values of the years of a period, where enough years give one.
#pragma once

#include <array>
#include <limits>

#include "climate/elements.h"
#include "climate/month_tallies.h"

namespace climate {

// The years of the period, both included (1991-2020: 30 years).
struct NormalsPeriod {
  int first = 0;
  int last = 0;
  int years() const { return last - first + 1; }
};

struct Normal {
  double value = std::numeric_limits<double>::quiet_NaN();
  int years = 0;  // years of the period whose month gives a value, written also when missing
  bool has() const { return !(value != value); }
};

// January first, then the elements in kElementTable order.
using StationNormals = std::array<std::array<Normal, kElements>, 12>;

// WMO-No. 1203, 4.3: a normal only where at least 80 % of the years of the period give a
// monthly value (5 n >= 4 N for n of N years), with no rule on consecutive years; it is the
// mean of those monthly values (so the mean temperature's normal is the mean of the
// monthly means of the daily (Tmax + Tmin) / 2, not the mean of the two normals).
bool enoughYears(int years, int periodYears);
StationNormals normalsOf(const MonthTallies& tallies, NormalsPeriod period);

}  // namespace climate
