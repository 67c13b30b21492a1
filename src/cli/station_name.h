// The station file a command works on, found as the dialogs find it.
#pragma once

#include <optional>
#include <string>

#include "cli/command_output.h"

namespace cli {

// The path of the location's station file, through stationFileName ("Fazenda" ->
// "Fazenda.agm"): the location (CP850, as the arguments hold it) in the file system's UTF-8.
std::string stationFileFor(const std::string& cp850Location);

// True when the station file path is a plain file of the working directory (see
// records::checkLocationName); otherwise reports why.
bool isPlainLocation(const std::string& path, CommandOutput& output);

// True, after saying so, when the station file named (a path) is Config.agm: read as days
// it would give a day of zeros, and written as days the site would be lost.
bool refusedAsSiteConfig(const std::string& path, CommandOutput& output);

// The path when the station file is plain, exists and is not Config.agm; otherwise reports
// why (naming a file whose name differs only in letter case) and gives nothing.
std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output);

// After a new station file was made at `path`: a warning naming the station files beside it
// whose names differ from it only in letter case ("piracicaba.agm" beside "Piracicaba.agm"),
// since a mistyped name then starts a second record of the same station. Nothing otherwise.
void warnOfNamesDifferingInCase(const std::string& path, CommandOutput& output);

}  // namespace cli
