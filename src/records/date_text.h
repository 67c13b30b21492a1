// A date as text: D/M/A as the screens, the command line and the CSV files write it, and
// read back from D/M/A or ISO A-M-D.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/date.h"

namespace records {

// D/M/A with whole numbers ("1/1/1995"), each field as formatWhole writes it.
std::string formatDate(const Date& date);

// A-M-D with whole numbers, month and day in two digits ("2024-01-07"): the form spreadsheets
// of every locale keep as it is.
std::string formatIsoDate(const Date& date);

// A stored date as D/M/A of plain stored values: "5/1/1995", but "1.5/13/1995" for a
// hand-edited date that formatDate would round.
std::string storedDateText(const Date& date);

// Month labels as the screens and tables write them, "Jan" to "Dez" (index 0 is January);
// "" outside 0-11.
inline const char* monthLabel(std::size_t month) {
  constexpr const char* kMonthLabels[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
  return month < 12 ? kMonthLabels[month] : "";
}

// "31/12/1995", "1/1/95" or "1995-12-31": whole numbers of at most nine digits each, leading
// zeros allowed, surrounding spaces ignored. Nothing for any other text. The values are taken
// as written (a two-digit year stays two digits); the calendar checks belong to the caller.
std::optional<Date> parseDateText(std::string_view text);

}  // namespace records
