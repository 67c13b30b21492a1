// The last date stored in a station file and the date the next day must carry.
#pragma once

#include <string>

#include "records/date.h"
#include "records/input_file.h"
#include "store/problem.h"

namespace records {

struct StoredDates {
  FileStatus status = FileStatus::Ok;
  store::Problem error;  // names the file, and the line for a damaged file
  Date last{};        // all zero for a file without lines
  Date next{};        // nextExpectedDate(last)
  bool textBehindEndMark = false;  // a Ctrl-Z before text: the days behind it are not read
  Date first{};       // the date of the first line; all zero for a file without lines
  long days = 0;      // lines read; 0 for a file with nothing before its end
};

// Reads the date of every line of the station file (its path); on a failed scan only
// status and error are set, but for a damaged file (Damaged) also `days`, `first` and
// `last` of the whole days before the damage. A writer holding the file's lock passes
// ReadLock::none (see input_file.h).
StoredDates readStoredDates(const std::string& path, ReadLock lock = ReadLock::shared);

}  // namespace records
