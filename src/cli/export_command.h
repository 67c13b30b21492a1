// "solanta export": the days of a station file as CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "records/record_fields.h"

namespace cli {

// The nineteen field names of a station line, in file order: the CSV header before its
// last column, etoFao56.
const std::vector<std::string>& dailyRecordFieldNames();

// One CSV row of a stored day: every value with the digits the file keeps, then the FAO-56
// ETo with as many digits (an empty cell where it has no value).
std::string exportRow(const records::DailyRecord& record, const std::optional<double>& etoFao56, Separator sep);
// The same row appended to `out`. With the written text of the record's line (as
// StationFileScan::storedLineText gives it) the values are taken from their characters
// instead of being written anew: the same row.
void appendExportRow(std::string& out, const records::DailyRecord& record, const std::optional<double>& etoFao56,
                     Separator sep, const char* storedLine = nullptr);

int runExport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
