// "solanta import --from inmet": the days of national archive files stored as typed days.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "records/station_name.h"

namespace cli {

// The files of one station, to be stored in `station` (any of the archive's three exports, several in any order) read
// as days and stored through the import's own path: the days follow the last stored one, every
// day goes through the intake, all or nothing. The summary adds the export, the station, the
// columns used and the derived readings counted per kind.
int runArchiveImport(const Invocation& invocation, const records::StationName& station, CommandOutput& output);

}  // namespace cli
