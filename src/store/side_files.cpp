// Names of the lock, temporary, append-note and backup files beside a file.
#include "store/side_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace store {

namespace {

// Names of up to 255 bytes are the rule; the marks take at most 33 of them.
constexpr std::size_t kLongestKeptName = 200;

// The file's name as the start of its side files' names.
std::string stem(const std::string& base) {
  // Either way the stem has at most 201 bytes: the dot and 200 of the name, or the dot, 183 bytes,
  // "~" and 16 hex digits.
  if (base.size() <= kLongestKeptName) return "." + base;
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  // The hash runs over the whole name, so long names that share their first 183 bytes still get
  // different side files.
  for (unsigned char c : base) hash = (hash ^ c) * 1099511628211ULL;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return "." + base.substr(0, kLongestKeptName - 17) + "~" + hex;
}

bool allDigits(const std::string& text, std::size_t from, std::size_t to) {
  // An empty range is no number, which keeps names such as "X.~~" from passing as backups.
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

std::string FilePlace::sibling(const std::string& name) const {
  return directory == "." ? name : directory + "/" + name;
}

FilePlace placeOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  // For "/x.agm" the slash is at 0 and the part before it is empty, so the root is named
  // explicitly; "dados/x.agm" gives "dados" and "x.agm".
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string lockFileName(const std::string& base) { return stem(base) + ".solanta-lock"; }

std::string temporaryFileName(const std::string& base, pid_t pid) {
  return stem(base) + ".solanta-tmp." + std::to_string(pid);
}

std::string backupTemporaryFileName(const std::string& base, pid_t pid) {
  return stem(base) + ".solanta-bak." + std::to_string(pid);
}

// Any PID matches, but the digits must run to the end of the entry: ".x.agm.solanta-tmp.42" is one
// of x.agm's, ".x.agm.solanta-tmp.42b" is not.
bool isTemporaryFileName(const std::string& entry, const std::string& base) {
  for (const char* mark : {".solanta-tmp.", ".solanta-bak."}) {
    const std::string prefix = stem(base) + mark;
    if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
        allDigits(entry, prefix.size(), entry.size()))
      return true;
  }
  return false;
}

std::string appendNoteName(const std::string& base) { return stem(base) + ".solanta-append"; }

bool isSideOrBackupName(const std::string& entry) {
  if (!entry.empty() && entry.front() == '.') {
    for (const char* mark : {".solanta-lock", ".solanta-append", ".solanta-tmp.", ".solanta-bak."}) {
      const std::size_t at = entry.rfind(mark);
      // A mark at position 0 has no file name before it, so it cannot come from stem().
      if (at == std::string::npos || at == 0) continue;
      const std::size_t after = at + std::string_view(mark).size();
      // Marks ending in "." need a PID behind them; the lock and append marks must close the name.
      if (after == entry.size() || (mark[std::string_view(mark).size() - 1] == '.' && allDigits(entry, after, entry.size())))
        return true;
    }
  }
  const std::size_t open = entry.rfind(".~");
  // The size test leaves room for at least one digit: "X.~3~" has its mark at 1 and 5 bytes, more
  // than 4.
  return open != std::string::npos && open > 0 && entry.size() > open + 3 && entry.back() == '~' &&
         allDigits(entry, open + 2, entry.size() - 1);
}

std::string numberedBackupName(const std::string& base, unsigned number) {
  return base + ".~" + std::to_string(number) + "~";
}

unsigned numberedBackupNumber(const std::string& entry, const std::string& base) {
  const std::string prefix = base + ".~";
  if (entry.size() < prefix.size() + 2 || entry.compare(0, prefix.size(), prefix) != 0 || entry.back() != '~')
    return 0;
  // Nine digits at most keep the value within a 32-bit unsigned and stoul from throwing. In
  // "a.~12~" with base "a" the prefix takes 3 bytes, and the 2 before the last "~" give 12.
  if (!allDigits(entry, prefix.size(), entry.size() - 1) || entry.size() - 1 - prefix.size() > 9) return 0;
  return static_cast<unsigned>(std::stoul(entry.substr(prefix.size(), entry.size() - 1 - prefix.size())));
}

void removeStaleTemporaries(const FilePlace& place) {
  DIR* dir = ::opendir(place.directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    // Removal goes through the open directory, so the entry is deleted where it was listed,
    // whatever the path leads to by now. A failed removal is passed over and the scan goes on.
    if (isTemporaryFileName(entry->d_name, place.base)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace store
