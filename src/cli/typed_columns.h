// The columns "import" reads, written back from stored days: a header, the date and the
// eight observations as they were typed.
#pragma once

#include <optional>
#include <string>

#include "cli/csv_format.h"
#include "records/daily_record.h"

namespace cli {

// The nine column names of an import, as its messages name them.
std::string typedHeader(Separator sep);

// The stored wind as typed: the shortest decimal that an import, scaling it by 1.15 again,
// stores as the very same value (for a wind typed with up to ten significant digits, that
// is the number typed).
std::string typedWindText(double storedWind);

// One row: the date as A-M-D ("2024-01-07", which spreadsheets keep in every locale) and the
// readings (a missing one as an empty cell) with the digits the file keeps (the wind as
// typedWindText gives it), so that importing the row with --replace stores the same line
// again. Nothing when the date cannot be written so that an import reads it back (a date
// with fractions, or a negative number).
std::optional<std::string> typedRow(const records::DailyRecord& day, Separator sep);

}  // namespace cli
