#include "shell/app.h"

namespace shell {

int runApp(int, char**) { return 0; }

}  // namespace shell
