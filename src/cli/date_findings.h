// The words of a date finding of the record check, as the CSV of `check` writes them.
#pragma once

#include <string>

#include "records/date_sequence.h"

namespace cli {

struct DateFindingText {
  std::string value;  // the date, or the number of missing days
  std::string rule;   // in words, UTF-8
};

DateFindingText describeDateFinding(const records::DateFinding& finding);

}  // namespace cli
