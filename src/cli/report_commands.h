// "solanta report" and "solanta balance": the two reports of a station file as CSV.
#pragma once

#include <functional>
#include <string>

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

int runClimateReport(const Invocation& invocation, CommandOutput& output);
int runWaterBalance(const Invocation& invocation, CommandOutput& output);

// Writes the chart draw() makes to `path`, or says why not: `problem` (a value no axis can
// carry) when not empty, a path that names one of the program's own files, the file.
bool writeChart(const std::string& path, const std::string& problem, const std::function<std::string()>& draw,
                CommandOutput& output);

}  // namespace cli
