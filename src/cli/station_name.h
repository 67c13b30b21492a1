// The station file a command works on, found as the dialogs find it.
#pragma once

#include <optional>
#include <string>

#include "cli/command_output.h"

namespace cli {

// The location through stationFileName ("Fazenda" -> "Fazenda.agm"), CP850.
std::string stationFileFor(const std::string& cp850Location);

// True when the station file name is a plain file of the working directory (see
// records::checkLocationName); otherwise reports why.
bool isPlainLocation(const std::string& cp850Name, CommandOutput& output);

// The file name when it is plain and the station file exists; otherwise reports it and
// gives nothing.
std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output);

}  // namespace cli
