// Location to station file name, and the existence test of the opening dialog.
#include "cli/station_name.h"

#include "console/cp850.h"
#include "records/station_file.h"

namespace cli {

std::string stationFileFor(const std::string& cp850Location) {
  std::string name = cp850Location;
  records::stationFileName(name);
  return name;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string name = stationFileFor(cp850Location);
  if (!records::fileExists(name)) {
    output.errorCp850(name + console::cp(": arquivo de estação inexistente"));
    return std::nullopt;
  }
  return name;
}

}  // namespace cli
