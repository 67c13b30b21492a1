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

bool isPlainLocation(const std::string& cp850Name, CommandOutput& output) {
  switch (records::checkLocationName(cp850Name)) {
    case records::LocationName::plain: return true;
    case records::LocationName::notPlain:
      output.errorCp850(cp850Name + console::cp(": nome de localidade inválido: um nome de arquivo do diretório atual, "
                                                "sem \"/\""));
      return false;
    case records::LocationName::tooLong:
      output.errorCp850(cp850Name + console::cp(": nome de localidade longo demais para um arquivo e sua cópia de "
                                                "segurança"));
      return false;
  }
  return false;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string name = stationFileFor(cp850Location);
  if (!isPlainLocation(name, output)) return std::nullopt;
  if (!records::fileExists(name)) {
    output.errorCp850(name + console::cp(": arquivo de estação inexistente"));
    return std::nullopt;
  }
  return name;
}

}  // namespace cli
