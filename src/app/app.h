// Program entry: picks the device, runs the main menu, maps the end to an exit status.
#pragma once

namespace app {

// With arguments, runs the command line (see cli/cli.h). Otherwise returns the process exit
// status of the interactive program: 0 after "5. Sair", 3 when scripted input ran out.
int runApp(int argc, char** argv);

}  // namespace app
