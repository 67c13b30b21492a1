// The texts of --help and --version.
#pragma once

#include <string>

namespace cli {

// The synopsis of every command, at the head of the help (UTF-8).
std::string usageText();
// The full help of --help: every command and option (UTF-8).
std::string helpText();
// --help columns: every column of every command's CSV, with its Portuguese name and unit.
std::string columnsHelpText();
// "solanta 1.0.0".
std::string versionText();

}  // namespace cli
