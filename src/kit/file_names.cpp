// Typed names to paths and back.
#include "kit/file_names.h"

#include "console/cp850.h"

namespace kit {

std::string stationPath(const std::string& cp850Name) { return console::cp850ToUtf8(cp850Name); }

std::string displayName(const std::string& fileSystemName) { return console::utf8ToCp850(fileSystemName); }

}  // namespace kit
