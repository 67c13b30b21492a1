// "solanta import --replace": stored days corrected from a CSV file (or archive files), older
// days put before the first, later days appended.
#pragma once

#include <string>

#include "cli/command_output.h"
#include "cli/import_command.h"
#include "records/site_config.h"

namespace cli {

// The days of the input, in calendar order and each date once, go into the existing station
// file (its path): a row dated on a stored day replaces that day, recomputed with `site`
// (counted only when its bytes change); rows before the first stored day go before it, each
// the day after the one before and the last the day before the first stored one; rows after
// the last stored day are appended as a plain import appends them (each the day the file
// expects next). With options.fillGaps the days those rows skip are stored as days not
// observed. Every row is read and checked as a plain import checks it. All or nothing: the
// old file is kept as its next numbered backup, then the new one takes its place; the
// summary counts the days and names the backup. When no day changes, nothing is written and
// no backup is made.
int runReplacingImport(const std::string& path, const DayInput& input, const records::SiteConfig& site,
                       const importing::ImportOptions& options, CommandOutput& output);

// "1 dia substituído", "3 dias acrescentados": a count with its noun and participle.
std::string countText(long count, const char* one, const char* many);

}  // namespace cli
