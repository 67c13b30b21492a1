// The texts of --help and --version.
#pragma once

#include <string>

namespace cli {

// The short usage shown on standard error after a usage error (UTF-8).
std::string usageText();
// The full help of --help: every command and option (UTF-8).
std::string helpText();
// "solanta 1.0.0".
std::string versionText();

}  // namespace cli
