// Writing a chart the command line drew to the file the user named.
#pragma once

#include <functional>
#include <string>

#include "cli/command_output.h"

namespace cli {

// The chart drawn into its file, or the reason it could not be (on standard error): a value
// no axis can carry (`problem`, when not empty), a path that names one of the program's own
// files, or the file itself.
bool writeChart(const std::string& path, const std::string& problem, const std::function<std::string()>& draw,
                CommandOutput& output);

}  // namespace cli
