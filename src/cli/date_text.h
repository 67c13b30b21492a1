// Dates on the command line and in CSV files: D/M/Y (as the screens show them) or ISO Y-M-D.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/date.h"
#include "numbers/fixed_format.h"
#include "records/date_format.h"

namespace cli {

// "31/12/1995", "1/1/95" or "1995-12-31": whole numbers of at most nine digits each, leading
// zeros allowed, surrounding spaces ignored. Nothing for any other text. The values are taken
// as written (a two-digit year stays two digits); the calendar checks belong to the caller.
std::optional<records::Date> parseDateText(std::string_view text);

// D/M/Y with whole numbers, as the screens write dates ("1/1/1995").
using records::formatDate;

// Calendar order of two dates: negative, zero or positive.
int compareDates(const records::Date& a, const records::Date& b);

// True when the date is neither before `from` nor after `to`; a missing end does not limit.
bool withinPeriod(const records::Date& date, const std::optional<records::Date>& from,
                  const std::optional<records::Date>& to);

}  // namespace cli
