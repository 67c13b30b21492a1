// Location to station file name, and the existence test of the opening dialog.
#include "cli/station_name.h"

#include <algorithm>
#include <vector>

#include "console/cp850.h"
#include "records/station_file.h"

namespace cli {

namespace {

// A file system name with its letters in lower case: ASCII, and the accented capitals of
// Latin-1 in their UTF-8 form ("Ã" C3 83 -> "ã" C3 A3), which Portuguese names use.
std::string folded(const std::string& name) {
  std::string lower = name;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(lower[i]);
    if (c >= 'A' && c <= 'Z') {
      lower[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < lower.size()) {
      const unsigned char next = static_cast<unsigned char>(lower[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) lower[i + 1] = static_cast<char>(next + 0x20);  // not "×"
      ++i;
    }
  }
  return lower;
}

// The station files beside the one named whose names differ from it only in letter case,
// as the file system spells them (UTF-8, with the directory as given), sorted; never
// Config.agm, which is no station.
std::vector<std::string> namesDifferingInCase(const std::string& cp850Name) {
  const std::string path = records::stationPath(cp850Name);
  const std::size_t slash = path.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string wanted = folded(path.substr(prefix.size()));
  std::vector<std::string> found;
  for (const std::string& name : records::listStationFileNames(prefix.empty() ? "." : prefix))
    if (folded(name) == wanted && !records::isSiteConfigFile(records::displayName(prefix + name)))
      found.push_back(prefix + name);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::string stationFileFor(const std::string& cp850Location) {
  std::string name = cp850Location;
  records::stationFileName(name);
  return name;
}

bool refusedAsSiteConfig(const std::string& cp850Name, CommandOutput& output) {
  if (!records::isSiteConfigFile(cp850Name)) return false;
  output.errorCp850(cp850Name + console::cp(": é o arquivo de configuraçäo, näo de uma estaçäo"));
  return true;
}

std::optional<std::string> existingStationFile(const std::string& cp850Location, CommandOutput& output) {
  std::string name = stationFileFor(cp850Location);
  if (refusedAsSiteConfig(name, output)) return std::nullopt;
  if (!records::fileExists(name)) {
    // "piracicaba" typed for Piracicaba.agm: the names are matched exactly, as on the screens.
    // Every name keeps its own spelling; only the words are the command line's.
    std::string line = console::cp850ToUtf8(name) + ": arquivo de estação inexistente";
    const std::vector<std::string> others = namesDifferingInCase(name);
    for (std::size_t i = 0; i < others.size(); ++i) line += (i == 0 ? ": " : " ou ") + others[i];
    if (!others.empty()) line += "? (os nomes distinguem maiúsculas)";
    output.error(line);
    return std::nullopt;
  }
  return name;
}

}  // namespace cli
