// A problem of the lower layers in the screens' words: code page 850, the screens' "ä"
// spellings ("näo", "permissäo"), file names as the screen draws them.
#pragma once

#include <string>

#include "store/problem.h"

namespace kit {

// The whole message: the file, then what went wrong ("Rio.agm: sem espaço livre no disco",
// "Rio.agm, linha 2: número inválido "x""). Without a file, only what went wrong.
std::string describe(const store::Problem& problem);

}  // namespace kit
