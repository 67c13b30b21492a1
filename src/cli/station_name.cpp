// Location to station file name, and the existence test of the opening dialog.
#include "cli/station_name.h"

#include "console/cp850.h"
#include "records/station_file.h"

namespace cli {

std::string stationFileFor(const std::string& cp850Location) {
  std::string path = console::cp850ToUtf8(cp850Location);
  records::stationFileName(path);
  return path;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string path = stationFileFor(cp850Location);
  if (!records::fileExists(path)) {
    output.error(path + ": arquivo de estação inexistente");
    return std::nullopt;
  }
  return path;
}

}  // namespace cli
