// A day, month and year as typed or as read from a station file. The fields are kept as
// read (not rounded): the date rules decide how each of them is rounded.
#pragma once

namespace records {

struct Date {
  double day = 0;
  double month = 0;
  double year = 0;
};

// Field by field: the dialogs compare a typed date with the expected one as numbers.
inline bool operator==(const Date& a, const Date& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace records
