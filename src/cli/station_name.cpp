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

bool isPlainLocation(const std::string& path, CommandOutput& output) {
  switch (records::checkLocationName(path)) {
    case records::LocationName::plain: return true;
    case records::LocationName::notPlain:
      output.error(path + ": nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\"");
      return false;
    case records::LocationName::tooLong:
      output.error(path + ": nome de localidade longo demais para um arquivo e sua cópia de segurança");
      return false;
  }
  return false;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string path = stationFileFor(cp850Location);
  if (!isPlainLocation(path, output)) return std::nullopt;
  if (!records::fileExists(path)) {
    output.error(path + ": arquivo de estação inexistente");
    return std::nullopt;
  }
  return path;
}

}  // namespace cli
