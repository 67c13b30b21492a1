// "solanta import": days from a CSV file computed and stored as the data-entry dialogs do.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "cli/observation_rows.h"
#include "importing/imported_days.h"
#include "records/site_config.h"
#include "records/station_name.h"

namespace cli {

// "1/1/1995", or "1/1/1995 a 3/1/1995" for a run of days.
std::string runText(const importing::FilledRun& run);

// The options of an import's command line.
importing::ImportOptions importOptions(const Invocation& invocation);

// The summary's words on holes ("; 3 dias sem observação preenchidos (--fill-gaps): 5/1/1995
// a 6/1/1995, 9/1/1995"), empty when there are none.
std::string holesText(const importing::ImportedDays& days);

// Each day of an import's input in order; false stops the input.
using DayReceiver = std::function<bool(const importing::ObservedDay& day)>;

// Where the days of an import come from: a CSV of the import's columns or archive files.
struct DayInput {
  // Hands each day to the receiver; false when the input or the receiver stopped the import
  // (the one that stopped has said why). A CSV reads its rows by the import's days (their date
  // checks know the years of the file).
  std::function<bool(importing::ImportedDays& days, const DayReceiver&)> forEachDay;
  // The words of a problem with one of the input's days (UTF-8).
  std::function<std::string(const importing::ImportProblem&)> problemText;
};

// The words of the readings made missing since the last call, added to `texts` (one a
// reading: "dias.csv, linha 5, coluna 3 (bulbo úmido): ...; gravada como faltante"), to be
// told after the commit.
void wordMadeMissing(const importing::ImportedDays& days, const DayInput& input, std::vector<std::string>& texts);

// The rows of a CSV of the import's columns (or of standard input), read as days.
DayInput csvDayInput(std::FILE* csv, const std::string& csvName, CommandOutput& output);

// The days of the input appended to the station file, or a new file started:
// each day the one the file expects next (with fillGaps, a later one after the days between,
// stored as not observed), taken by the intake, all or nothing. Writes the summary line and
// the readings made missing; output is not yet flushed.
int appendImportedDays(const records::StationName& station, const records::SiteConfig& site, const importing::ImportOptions& options,
                       const DayInput& input, CommandOutput& output);

// Plain: the days follow the last stored one (or start a new file). With --replace on an
// existing file, see replace_import.h.
int runImport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
