// A problem of the lower layers in the command line's words: UTF-8, "não".
#pragma once

#include <string>

#include "store/problem.h"

namespace cli {

// The whole message: the file, then what went wrong ("Rio.agm: sem espaço livre no disco",
// "Rio.agm, linha 2: número inválido "x""). Without a file, only what went wrong. Names
// and file contents are made printable: every byte shows as a character, none acts on the
// terminal.
std::string describe(const store::Problem& problem);

}  // namespace cli
