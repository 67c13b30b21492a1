// The print file the screen-print key appends pages to, written whole under its lock.
#pragma once

#include <string>
#include <string_view>

#include "store/write_result.h"

namespace store {

// Where the screens' print key puts its pages, in the working directory.
inline constexpr const char* kPrintFileName = "solanta-impressao.txt";

// Appends the page (behind a form feed line when the file already holds one) to the file,
// creating it. A regular file is appended to under its lock (station_lock.h), so pages of
// two programs printing at once never tear or overwrite each other; a page that cannot be
// written whole (a full disk, a size limit) is cut back to the file's previous size. A
// file of another kind (a pipe to a printer spooler, a device) is written into directly;
// a pipe with no reader is a failure, not a wait.
WriteResult appendPrintPage(const std::string& path, std::string_view page);

}  // namespace store
