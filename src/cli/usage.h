// The texts of --help and --version, made from the manual (doc/manual.md).
#pragma once

#include <string>

#include "cli/output_columns.h"

namespace cli {

// The synopsis of every command, at the head of the help (UTF-8).
std::string usageText();
// The full help of --help: every command and option (UTF-8).
std::string helpText();
// --help columns: every column of every command's CSV, with its Portuguese name and unit.
std::string columnsHelpText();
// One column's Portuguese name, unit and meaning, as --help columns and the man page say them.
std::string columnWords(const OutputColumn& column);
// "solanta 1.0.0".
std::string versionText();

}  // namespace cli
