// Location to station file name, and the existence test of the opening dialog.
#include "cli/station_name.h"

#include <algorithm>
#include <vector>

#include "cli/refusal_text.h"
#include "console/cp850.h"
#include "records/station_file.h"

namespace cli {

namespace {

// A file system name with its letters in lower case: ASCII, and the accented capitals of
// Latin-1 in their UTF-8 form ("Ã" C3 83 -> "ã" C3 A3), which Portuguese names use.
std::string folded(const std::string& name) {
  std::string lower = name;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const auto c = static_cast<unsigned char>(lower[i]);
    if (c >= 'A' && c <= 'Z') {
      lower[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < lower.size()) {
      const auto next = static_cast<unsigned char>(lower[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) lower[i + 1] = static_cast<char>(next + 0x20);  // not "×"
      ++i;
    }
  }
  return lower;
}

// The station files beside the one named whose names differ from it only in letter case,
// as the file system spells them (with the directory as given), sorted; never Config.agm,
// which is no station.
std::vector<std::string> namesDifferingInCase(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string wanted = folded(path.substr(prefix.size()));
  std::vector<std::string> found;
  for (const std::string& name : records::listStationFileNames(prefix.empty() ? "." : prefix))
    if (folded(name) == wanted && !records::isSiteConfigFile(prefix + name)) found.push_back(prefix + name);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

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

bool refusedAsSiteConfig(const std::string& path, CommandOutput& output) {
  if (!records::isSiteConfigFile(path)) return false;
  output.error(path + ": " + std::string(kConfigFileAsStation));
  return true;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string path = stationFileFor(cp850Location);
  // Config.agm under any spelling first: that is the more telling refusal.
  if (refusedAsSiteConfig(path, output)) return std::nullopt;
  if (!isPlainLocation(path, output)) return std::nullopt;
  if (!records::fileExists(path)) {
    if (store::Problem failure = records::entryLookFailure(path); failure.any()) {
      output.error(failure);  // no answer: the file may be there
      return std::nullopt;
    }
    // "piracicaba" typed for Piracicaba.agm: the names are matched exactly, as on the screens.
    std::string line = path + ": arquivo de estação inexistente";
    const std::vector<std::string> others = namesDifferingInCase(path);
    for (std::size_t i = 0; i < others.size(); ++i) line += (i == 0 ? ": " : " ou ") + others[i];
    if (!others.empty()) line += "? (os nomes distinguem maiúsculas)";
    output.error(line);
    return std::nullopt;
  }
  return path;
}

void warnOfNamesDifferingInCase(const std::string& path, CommandOutput& output) {
  std::vector<std::string> others = namesDifferingInCase(path);
  std::erase(others, path);
  if (others.empty()) return;
  std::string line = "aviso: " + path + " é um arquivo novo, ao lado de ";
  for (std::size_t i = 0; i < others.size(); ++i) line += (i == 0 ? "" : " e ") + others[i];
  output.error(line + " (os nomes distinguem maiúsculas)");
}

}  // namespace cli
