// The command line: which command, on which location, with which options.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <string_view>

#include "eto/eto_method.h"
#include "balance/water_balance.h"
#include "cli/csv_format.h"
#include "check/finding.h"
#include "crop/season_choice.h"
#include "records/date_text.h"
#include "records/site_config.h"
#include "eto/fao56_eto.h"

namespace cli {

enum class CommandKind {
  help, helpColumns, version, importDays, exportDays, climateReport, waterBalance, checkRecord, truncateDays, siteConfig,
  cropSeason
};

struct Invocation {
  CommandKind kind = CommandKind::help;
  std::string location;  // CP850, as a dialog holds it (records::StationName)
  std::string csvPath;   // import: the CSV file, as the file system names it
  std::vector<std::string> inputPaths;  // import: every file given (csvPath is the first)
  bool fromArchive = false;  // import --from inmet: the files are the national archive's
  int observationHour = 12;  // import --hour: the UTC hour of the bulbs in conventional rows
  int utcOffset = -3;        // import --utc-offset: local time minus UTC, for hourly rows
  bool hourGiven = false;    // --hour was given (a file it changes nothing in is warned of)
  bool utcOffsetGiven = false;
  Separator separator = Separator::comma;
  bool replace = false;  // import --replace: stored days are replaced by the rows of their date
  bool fillGaps = false;  // import --fill-gaps: the days a row skips are stored as days not observed
  bool implausibleMissing = false;  // import --implausible missing: such a reading is stored as missing
  bool typed = false;    // export --typed: the columns import reads, as they were typed
  bool missingRuns = false;  // check --missing: the runs of missing days of each reading
  std::optional<records::Date> afterDate;  // truncate: the last day that stays
  std::vector<check::CheckRule> markTests;  // check --mark-missing: the tests whose suspects become missing
  bool undoMarks = false;                   // check --undo: the last marking put back
  std::optional<records::Date> fromDate;  // export, balance and check
  std::optional<records::Date> toDate;
  double fromYear = 0;  // report
  double toYear = 0;
  eto::EtoMethod method = eto::EtoMethod::penman;  // balance; report: the ETo of its chart
  std::string svgPath;  // balance and report: where to draw the chart; empty for none
  double soilWaterCapacity = balance::kSoilWaterCapacity;  // balance: CAD, mm
  double windHeight = eto::kFao56WindHeight;  // export, report, balance: the anemometer's height for FAO-56, m
  double krs = eto::kInteriorKrs;  // export, report, balance: kRs of FAO-56 eq. 50 for a day without sunshine
  // config: the values given, in file order (none: not given), and the archive file whose
  // header gives the latitude, longitude and altitude (empty for none).
  std::array<std::optional<double>, records::kSiteConfigFields> siteValues{};
  std::string siteFromPath;
  // crop: the season chosen, its planting day, the irrigation file (empty for none) and
  // whether a day without ETo takes its month's mean (the method is `method`, fao56 unless
  // named).
  crop::SeasonChoice season;
  records::Date plantDate;
  std::string irrigationPath;
  bool fillEto = false;
};

// Either an invocation or a one-line reason (UTF-8) why the command line is not usable.
struct ParsedArguments {
  std::optional<Invocation> invocation;
  std::string error;
};

// The arguments after the program name.
ParsedArguments parseArguments(const std::vector<std::string>& args);

// A command's name and the options it takes, as the command line reads them (for the
// shell completion).
struct CommandSyntax {
  std::string_view name;
  std::size_t positionalCount = 0;            // LOCALIDADE, and the CSV file of import (at least)
  std::vector<std::string_view> valueOptions;  // followed by a value
  std::vector<std::string_view> flagOptions;   // standing alone
};

// Every command, in the order of the usage text.
std::vector<CommandSyntax> commandSyntax();

}  // namespace cli
