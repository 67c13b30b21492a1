// The command line's words for the program's own files, which a name the user gives must
// not stand for: an output (--svg) never replaces one, a station is never one of them.
#pragma once

#include <string>

#include "records/station_file.h"

namespace cli {

// What the file is ("é uma cópia de segurança"); empty for ProgramFile::none.
std::string programFileText(records::ProgramFile file);

}  // namespace cli
