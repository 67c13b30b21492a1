// The print file the screen-print key appends pages to.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Appends the page (behind a form feed line when the file already holds one) to the file,
// creating it. False when the page could not be written whole; a regular file is then cut
// back to its previous size. A pipe with no reader is a failure, not a wait.
bool appendPage(const std::string& path, std::string_view page);

}  // namespace console
