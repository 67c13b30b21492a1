// The typed location to its station file, once for every front end.
#include "records/station_name.h"

#include <algorithm>

#include "console/cp850.h"
#include "records/station_file.h"

namespace records {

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

StationVerdict formOf(const std::string& path) {
  switch (checkLocationName(path)) {
    case LocationName::plain: break;
    case LocationName::notPlain: return StationVerdict::notPlain;
    case LocationName::tooLong: return StationVerdict::tooLong;
  }
  return StationVerdict::plain;
}

StationVerdict verdictOf(const std::string& path, StationVerdict form, store::Problem& kind) {
  if (isSiteConfigFile(path)) return StationVerdict::siteConfig;
  if (form != StationVerdict::plain) return form;
  switch (programFileOf(path)) {
    case ProgramFile::backup: return StationVerdict::backup;
    case ProgramFile::sideFile: return StationVerdict::sideFile;
    case ProgramFile::none:
    case ProgramFile::stationFile:
    case ProgramFile::printFile: break;
  }
  kind = notAStationFileReason(path);
  return kind.any() ? StationVerdict::notRegularFile : StationVerdict::plain;
}

}  // namespace

StationName::StationName(std::string_view typed, NameEncoding encoding) : shown_(typed) {
  if (shown_.empty()) return;
  if (shown_.find('.') == std::string::npos) shown_ += ".agm";
  path_ = encoding == NameEncoding::cp850 ? console::cp850ToUtf8(shown_) : shown_;
  form_ = formOf(path_);
  verdict_ = verdictOf(path_, form_, kind_);
}

bool StationName::exists() const { return fileExists(path_); }

std::vector<std::string> StationName::namesDifferingInCase() const {
  const std::size_t slash = path_.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
  const std::string wanted = folded(path_.substr(prefix.size()));
  std::vector<std::string> found;
  for (const std::string& name : listStationFileNames(prefix.empty() ? "." : prefix))
    if (folded(name) == wanted && !isSiteConfigFile(prefix + name)) found.push_back(prefix + name);
  std::erase(found, path_);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace records
