// Command-line entry: parse, dispatch, map the outcome to an exit status.
#include "cli/crop_command.h"
#include "cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/check_command.h"
#include "cli/climate_commands.h"
#include "cli/command_output.h"
#include "cli/config_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/report_commands.h"
#include "cli/truncate_command.h"
#include "cli/usage.h"

namespace cli {

namespace {

// A closed standard descriptor would be taken by the next file opened, and the command's
// output would land in it (a station file!). /dev/null, read-only, takes its place: output
// to it fails, and the command says so, as for any output that cannot be written.
void keepStandardDescriptorsTaken() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace

int runCli(int argc, char** argv) {
  keepStandardDescriptorsTaken();
  CommandOutput output(stdout, stderr);
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedArguments parsed = parseArguments(args);
  if (!parsed.invocation) {
    // One line that names the mistake, and where the whole story is.
    output.error(parsed.error);
    std::fputs("solanta --help\n", stderr);
    return kExitUsage;
  }
  const Invocation& invocation = *parsed.invocation;
  switch (invocation.kind) {
    case CommandKind::help: output.write(helpText()); break;
    case CommandKind::helpColumns: output.write(columnsHelpText()); break;
    case CommandKind::version: output.write(versionText()); break;
    case CommandKind::importDays: return runImport(invocation, output);
    case CommandKind::exportDays: return runExport(invocation, output);
    case CommandKind::climateReport: return runClimateReport(invocation, output);
    case CommandKind::waterBalance: return runWaterBalance(invocation, output);
    case CommandKind::checkRecord: return runCheck(invocation, output);
    case CommandKind::truncateDays: return runTruncate(invocation, output);
    case CommandKind::siteConfig: return runConfig(invocation, output);
    case CommandKind::cropSeason: return runCropSeason(invocation, output);
    case CommandKind::normals: return runNormals(invocation, output);
    case CommandKind::spi:
    case CommandKind::spei: return runDroughtIndex(invocation, output);
    case CommandKind::climateIndices: return runClimateIndices(invocation, output);
  }
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
