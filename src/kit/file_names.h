// Station file names between the screen and the file system: a location is typed in code
// page 850, the file system takes its UTF-8 form (records/station_name.h turns one into
// the other); a name the file system gives goes back for the screen here.
#pragma once

#include <string>

namespace kit {

// A name as the file system gives it, in code page 850 for the screen (bytes that are not
// UTF-8 are kept as codes; every code has a glyph).
std::string displayName(const std::string& fileSystemName);

}  // namespace kit
