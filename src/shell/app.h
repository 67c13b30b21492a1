// Program entry: picks the device, runs the main menu, maps the end to an exit status.
#pragma once

namespace shell {

// Returns the process exit status: 0 after "5. Sair", 3 when scripted input ran out.
int runApp(int argc, char** argv);

}  // namespace shell
