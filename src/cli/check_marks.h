// check --mark-missing and --undo: suspect readings stored as missing, and put back, each
// change in a log beside the station file that a spreadsheet opens.
#pragma once

#include <string>
#include <vector>

#include "check/missing_marks.h"
#include "cli/command_output.h"
#include "records/site_config.h"
#include "records/station_editor.h"

namespace cli {

// The log of a station file: "Lagoa.agm" -> "Lagoa.agm.ausentes.csv".
std::string marksLogPath(const std::string& stationPath);

// Stores the marked readings as missing through the editor (which holds the file's lock),
// the derived values recomputed, one commit with its numbered backup, then the log.
int applyMarks(records::StationEditor& editor, const std::string& name, const records::SiteConfig& site,
               std::vector<check::Mark> marks, CommandOutput& output);

// Puts back the values of the last marking that the log holds and no undo has restored.
int undoMarks(const std::string& name, const records::SiteConfig& site, CommandOutput& output);

}  // namespace cli
