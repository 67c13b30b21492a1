// "solanta import --replace": stored days corrected from a CSV file, later days appended.
#pragma once

#include <cstdio>
#include <string>

#include "cli/command_output.h"
#include "records/site_config.h"

namespace cli {

// The rows of `csv`, in calendar order and each date once, go into the existing station
// file (CP850 name): a row dated on a stored day replaces that day, recomputed with `site`;
// rows after the last stored day are appended as a plain import appends them (each the day
// the file expects next). Every row is read and checked as a plain import checks it. All or
// nothing: the old file is kept as its next numbered backup, then the new one takes its
// place; the summary counts the days replaced and appended and names the backup.
int runReplacingImport(const std::string& cp850Name, std::FILE* csv, const std::string& csvName,
                       const records::SiteConfig& site, CommandOutput& output);

// "1 dia substituído", "3 dias acrescentados": a count with its noun and participle.
std::string countText(long count, const char* one, const char* many);

}  // namespace cli
