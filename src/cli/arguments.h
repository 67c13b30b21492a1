// The command line: which command, on which location, with which options.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "balance/eto_method.h"
#include "cli/csv_format.h"
#include "cli/date_text.h"

namespace cli {

enum class CommandKind { help, version, importDays, exportDays, climateReport, waterBalance };

struct Invocation {
  CommandKind kind = CommandKind::help;
  std::string location;  // CP850, as a dialog would hold it before stationFileName
  std::string csvPath;   // import: the CSV file, as the file system names it
  Separator separator = Separator::comma;
  std::optional<core::Date> fromDate;  // export and balance
  std::optional<core::Date> toDate;
  double fromYear = 0;  // report
  double toYear = 0;
  balance::EtoMethod method = balance::EtoMethod::penman;
  std::string svgPath;  // balance: where to draw the chart; empty for none
};

// Either an invocation or a one-line reason (UTF-8) why the command line is not usable.
struct ParsedArguments {
  std::optional<Invocation> invocation;
  std::string error;
};

// The arguments after the program name.
ParsedArguments parseArguments(const std::vector<std::string>& args);

}  // namespace cli
