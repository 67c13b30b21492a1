// The station file a command works on, named as the dialogs name it (records/station_name.h),
// and the command line's words for a name it refuses.
#pragma once

#include <optional>
#include <string>

#include "cli/command_output.h"
#include "records/station_name.h"

namespace cli {

// What a command does with the station file: a reader may look into a numbered backup, a
// writer never changes one.
enum class StationUse { read, write };

// The station the location (CP850, as the arguments hold it) names, when a command may
// write to it: not Config.agm, a plain name of the working directory, none of the program's
// own files. Otherwise says why and gives nothing. A file of the name need not exist.
std::optional<records::StationName> stationToWrite(const std::string& cp850Location, CommandOutput& output);

// The path when the station file is one the command may use, and exists; otherwise reports
// why (naming a file whose name differs only in letter case) and gives nothing.
std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output,
                                               StationUse use = StationUse::read);

// After a new station file was made: a warning naming the station files beside it whose
// names differ from it only in letter case ("piracicaba.agm" beside "Piracicaba.agm"),
// since a mistyped name then starts a second record of the same station. Nothing otherwise.
void warnOfNamesDifferingInCase(const records::StationName& station, CommandOutput& output);

}  // namespace cli
