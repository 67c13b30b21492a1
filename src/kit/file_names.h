// Station file names between the screen and the file system: a location is typed in code
// page 850 (as locationName holds it), the file system takes its UTF-8 form.
#pragma once

#include <string>

namespace kit {

// The file system path of a name typed on screen.
std::string stationPath(const std::string& cp850Name);

// A name as the file system gives it, in code page 850 for the screen (bytes that are not
// UTF-8 are kept as codes; every code has a glyph).
std::string displayName(const std::string& fileSystemName);

}  // namespace kit
