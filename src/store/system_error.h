// Portuguese texts for the system errors a user meets when reading or writing files.
#pragma once

#include <string>

namespace store {

// What the program was doing when the error came: a refused permission reads differently.
enum class FileAccess { read, write };

// The text of an errno value in CP850 (screen spelling, "näo"): "arquivo ou diretório
// inexistente", "sem permissäo de escrita", "sem espaço livre no disco" ...; errors
// without a text of their own get the system's (strerror).
std::string systemErrorText(int error, FileAccess access = FileAccess::write);

}  // namespace store

namespace store {

// The same for a failure to create a file in a directory, naming the directory (its
// absolute path where it can be found): "sem permissäo de escrita (diretório /srv/dados)".
std::string directoryErrorText(int error, const std::string& directory);

}  // namespace store
