// The command line's station names: the verdict of records::StationName in its words.
#include "cli/station_name.h"

#include <vector>

#include "cli/program_file_text.h"
#include "cli/refusal_text.h"

namespace cli {

namespace {

// True when the verdict lets the command go on; otherwise says why. What exists of the
// name but is no regular file is left to the command, whose file access says it.
bool usable(const records::StationName& station, StationUse use, CommandOutput& output) {
  const std::string& path = station.path();
  switch (station.verdict()) {
    case records::StationVerdict::plain:
    case records::StationVerdict::notRegularFile: return true;
    case records::StationVerdict::siteConfig: output.error(path + ": " + std::string(kConfigFileAsStation)); return false;
    case records::StationVerdict::notPlain:
      output.error(path + ": nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\"");
      return false;
    case records::StationVerdict::tooLong:
      output.error(path + ": nome de localidade longo demais para um arquivo e sua cópia de segurança");
      return false;
    case records::StationVerdict::backup:
      if (use == StationUse::read) return true;
      output.error(path + ": " + programFileText(records::ProgramFile::backup) + ", não um arquivo de estação");
      return false;
    case records::StationVerdict::sideFile:
      output.error(path + ": " + programFileText(records::ProgramFile::sideFile) + ", não um arquivo de estação");
      return false;
  }
  return false;
}

}  // namespace

std::optional<records::StationName> stationToWrite(const std::string& cp850Location, CommandOutput& output) {
  records::StationName station(cp850Location, records::NameEncoding::cp850);
  if (!usable(station, StationUse::write, output)) return std::nullopt;
  return station;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output,
                                               StationUse use) {
  const records::StationName station(cp850Location, records::NameEncoding::cp850);
  if (!usable(station, use, output)) return std::nullopt;
  if (!station.exists()) {
    if (store::Problem failure = records::entryLookFailure(station.path()); failure.any()) {
      output.error(failure);  // no answer: the file may be there
      return std::nullopt;
    }
    // "piracicaba" typed for Piracicaba.agm: the names are matched exactly, as on the screens.
    std::string line = station.path() + ": arquivo de estação inexistente";
    const std::vector<std::string> others = station.namesDifferingInCase();
    for (std::size_t i = 0; i < others.size(); ++i) line += (i == 0 ? ": " : " ou ") + others[i];
    if (!others.empty()) line += "? (os nomes distinguem maiúsculas)";
    output.error(line);
    return std::nullopt;
  }
  return station.path();
}

void warnOfNamesDifferingInCase(const records::StationName& station, CommandOutput& output) {
  const std::vector<std::string> others = station.namesDifferingInCase();
  if (others.empty()) return;
  std::string line = "aviso: " + station.path() + " é um arquivo novo, ao lado de ";
  for (std::size_t i = 0; i < others.size(); ++i) line += (i == 0 ? "" : " e ") + others[i];
  output.error(line + " (os nomes distinguem maiúsculas)");
}

}  // namespace cli
