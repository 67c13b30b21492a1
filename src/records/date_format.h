// A date as the screens and the command line write it.
#pragma once

#include <string>

#include "records/date.h"

namespace records {

// D/M/Y with whole numbers ("1/1/1995"), each field as formatWhole writes it.
std::string formatDate(const Date& date);

// Y-M-D with whole numbers, month and day in two digits ("2024-01-07"): the form spreadsheets
// of every locale keep as it is.
std::string formatIsoDate(const Date& date);

// A stored date as D/M/Y of plain stored values: "5/1/1995", but "1.5/13/1995" for a
// hand-edited date that formatDate would round.
std::string storedDateText(const Date& date);

}  // namespace records
