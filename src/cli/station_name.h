// The station file a command works on, found as the dialogs find it.
#pragma once

#include <optional>
#include <string>

#include "cli/command_output.h"

namespace cli {

// The location through stationFileName ("Fazenda" -> "Fazenda.agm"), CP850.
std::string stationFileFor(const std::string& cp850Location);

// True, after saying so, when the station file named is Config.agm: read as days it would
// give a day of zeros, and written as days the site would be lost.
bool refusedAsSiteConfig(const std::string& cp850Name, CommandOutput& output);

// The file name when the station file exists and is not Config.agm; otherwise reports why
// (naming a file whose name differs only in letter case) and gives nothing.
std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output);

}  // namespace cli
