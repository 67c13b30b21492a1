// The bash completion of the command line, written from the program's own tables of
// commands, options and --method names, so that it never lists another set than the
// program takes.
#pragma once

#include <string>

namespace cli {

// A bash script defining the completion function of "solanta" and registering it.
std::string bashCompletionScript();

}  // namespace cli
