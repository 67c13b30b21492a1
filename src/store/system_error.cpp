// The Portuguese texts of the common errno values.
#include "store/system_error.h"

#include <climits>
#include <cstdlib>
#include <cerrno>
#include <cstring>

#include "console/cp850.h"

namespace store {

namespace {

// Turns an errno value into a message for the screen. The table gives a fixed text for the errors
// it lists; its null for the others makes the caller fall back on strerror, so a new text needs
// only a new case here. The directory variant builds on the same lookup and adds the directory's
// name.
const char* ownText(int error, FileAccess access) {
  switch (error) {
    case ENOENT: return "arquivo ou diretório inexistente";
    case EACCES:
    case EPERM: return access == FileAccess::write ? "sem permissäo de escrita" : "sem permissäo de leitura";
    case ENOSPC: return "sem espaço livre no disco";
    case EROFS: return "sistema de arquivos somente para leitura";
    case EISDIR: return "é um diretório";
    case ENOTDIR: return "parte do caminho näo é um diretório";
    case ENAMETOOLONG: return "nome longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EMLINK: return "links demais";
    case EDQUOT: return "cota de disco esgotada";
    case EIO: return "erro de entrada/saída";
    default: return nullptr;
  }
}

}  // namespace

std::string systemErrorText(int error, FileAccess access) {
  if (const char* text = ownText(error, access)) return console::cp(text);
  return console::utf8ToCp850(std::strerror(error));
}

std::string directoryErrorText(int error, const std::string& directory) {
  char resolved[PATH_MAX];
  // realpath fails when the directory does not exist or cannot be reached; the name is then shown
  // as it was given.
  const char* shown = ::realpath(directory.c_str(), resolved) != nullptr ? resolved : directory.c_str();
  // No access is passed, so the default, write, applies and EACCES reads as a refused write.
  return systemErrorText(error) + console::cp(" (diretório ") + console::utf8ToCp850(shown) + ")";
}

}  // namespace store
