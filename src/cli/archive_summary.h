// The part of an archive import's summary that says what was read and how.
#pragma once

#include <string>

#include "archive/archive_reader.h"

namespace cli {

// The export and station, the columns used for each reading and the derived readings counted
// per kind, UTF-8 lines.
std::string archiveSummaryText(const archive::ArchiveSummary& summary, int observationHour);

}  // namespace cli
