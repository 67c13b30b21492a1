// "solanta export": the days of a station file as CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "eto/fao56_eto.h"
#include "records/record_fields.h"

namespace cli {

// The nineteen field names of a station line, in file order: the CSV header before its
// last column, etoFao56.
const std::vector<std::string>& dailyRecordFieldNames();

// One CSV row of a stored day: every value with the digits the file keeps, then the FAO-56
// ETo with as many digits (an empty cell where it has no value), then, with `estimated` (the
// export of a file with holes), the column fao56Estimado (see fao56EstimateNames).
std::string exportRow(const records::DailyRecord& record, const std::optional<double>& etoFao56, Separator sep,
                      const std::optional<eto::Fao56Estimates>& estimated = std::nullopt);
// The same row appended to `out`. With the written text of the record's line (as
// StationFileScan::storedLineText gives it) the values are taken from their characters
// instead of being written anew: the same row.
void appendExportRow(std::string& out, const records::DailyRecord& record, const std::optional<double>& etoFao56,
                     Separator sep, const std::optional<eto::Fao56Estimates>& estimated = std::nullopt,
                     const char* storedLine = nullptr);

// The FAO-56 inputs estimated for a missing reading, by their FAO-56 symbols joined by
// spaces: "Rs" (from the temperature range), "ea" (from the minimum), "u2" (2 m/s); "" for none.
std::string fao56EstimateNames(eto::Fao56Estimates estimated);

// A reading of the day (the eight observations) is missing.
bool holdsMissingReading(const records::DailyRecord& day);

int runExport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
