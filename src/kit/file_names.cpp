// Typed names to paths and back.
#include "kit/file_names.h"

#include "console/cp850.h"

namespace kit {

std::string displayName(const std::string& fileSystemName) { return console::utf8ToCp850(fileSystemName); }

}  // namespace kit
