// The part of an archive import's summary that says what was read and how.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_reader.h"

namespace cli {

// The export and station, the shape of the rows (and where the header said otherwise), the
// column and the rows that gave each reading with its days, and the derived readings counted
// per kind, UTF-8 lines.
std::string archiveSummaryText(const archive::ArchiveSummary& summary, int observationHour, int utcOffset);

// The warnings for --hour and --utc-offset given where they change nothing ("aviso: ..."), one
// a line.
std::vector<std::string> archiveOptionWarnings(const archive::ArchiveSummary& summary, bool hourGiven,
                                               bool utcOffsetGiven);

}  // namespace cli
