// Writing and reading Config.agm.
#include "core/config_file.h"

#include <array>

#include "console/cp850.h"
#include "core/backed_up_replacement.h"
#include "core/value_form.h"

namespace core {

namespace {

// Turns a SiteConfig into one line of text and back, both directions taking the field order from
// fields(). A save formats the complete line first, then takes the file's lock and replaces the
// file, with or without a backup. A load reads record after record and gives out the values only
// when the file's status is Ok and enough numbers were found; otherwise the result holds a default
// config, a status and a reason that starts with the file name.
std::array<double, kSiteConfigFields> valuesOf(const SiteConfig& c) {
  SiteConfig copy = c;
  std::array<double, kSiteConfigFields> out{};
  auto pointers = fields(copy);
  for (std::size_t i = 0; i < kSiteConfigFields; ++i) out[i] = *pointers[i];
  return out;
}

SiteConfigLoad load(const std::string& path, bool allRecords) {
  SiteConfigLoad result;
  core::InputFile file(path);
  std::string name = console::utf8ToCp850(path);
  if (file.isOpen()) {
    SiteConfig read;
    // Each record overwrites the one before, so with allRecords the last record of the file wins;
    // without it the loop ends after the first.
    do {
      if (!readSiteConfigRecord(file.reader(), read)) break;
    } while (allRecords && !file.reader().onlySeparatorsRemain());
    result.config = read;
  }
  result.status = file.status();
  // An empty file, a lone line end or a Ctrl-Z at the start would give zeros for a site.
  const long numbers = file.isOpen() ? file.reader().numbersRead() : 0;
  if (result.status == core::FileStatus::Ok && numbers < static_cast<long>(kSiteConfigFields)) {
    result.config = SiteConfig{};
    result.status = core::FileStatus::Damaged;
    result.reason = name + console::cp(": menos de dez números (há ") + std::to_string(numbers) + ")";
    return result;
  }
  if (result.status == core::FileStatus::Ok) return result;

  // Records read before the failure are dropped too, so a caller cannot mistake an earlier record
  // for the file's final one.
  result.config = SiteConfig{};
  bool damaged = result.status == core::FileStatus::Damaged;
  result.line = damaged ? file.reader().line() : 0;
  result.reason = name + (damaged ? ", " : ": ") + file.reason();
  return result;
}

}  // namespace

std::optional<std::string> formatConfigLine(const SiteConfig& config) {
  std::string line;
  line.reserve(kConfigLineWidth + 2);
  for (double value : valuesOf(config)) {
    // One value that cannot be stored refuses the whole line; formatValue17 would otherwise put
    // asterisks in the file.
    if (!core::isStorable(value)) return std::nullopt;
    line += ' ';
    // The form begins with a sign position, so 1.5 after the separator gives two blanks and then
    // 1.5000000000E+00, 18 characters in all.
    line += core::formatValue17(value);
  }
  line += "\r\n";
  return line;
}

core::WriteResult saveSiteConfig(const SiteConfig& config, const std::string& path) {
  std::string name = console::utf8ToCp850(path);
  std::optional<std::string> line = formatConfigLine(config);
  if (!line) return {false, name + console::cp(": valor que näo pode ser gravado (fora da faixa)")};
  StationLock lock(path);
  // The line was formatted before the lock was asked for, so a refused value leaves lock and file
  // alone.
  core::WriteResult result = lock.held() ? replaceFile(lock, *line) : lock.failure();
  if (!result.ok) result.reason = name + ": " + result.reason;
  return result;
}

core::WriteResult saveSiteConfigKeepingBackup(const SiteConfig& config, std::string& backupPath,
                                              const std::string& path) {
  // Cleared before any early return, so that a path from a previous call is not taken for a new
  // backup.
  backupPath.clear();
  std::string name = console::utf8ToCp850(path);
  std::optional<std::string> line = formatConfigLine(config);
  if (!line) return {false, name + console::cp(": valor que näo pode ser gravado (fora da faixa)")};
  StationLock lock(path);
  core::WriteResult result =
      lock.held() ? replaceKeepingBackup(lock, [&](FileReplacement& file) { return file.write(*line); }, backupPath)
                  : lock.failure();
  if (!result.ok) result.reason = name + ": " + result.reason;
  return result;
}

bool readSiteConfigRecord(core::NumberReader& reader, SiteConfig& config) {
  // Filled apart from the caller's config, which changes only once the whole record and the rest
  // of its line have been read without failure.
  SiteConfig read;
  for (double* field : fields(read))
    if (!reader.readValue(*field)) return false;
  reader.skipLine();
  if (reader.failed()) return false;
  config = read;
  return true;
}

SiteConfigLoad loadSiteConfig(const std::string& path) { return load(path, true); }

SiteConfigLoad loadFirstSiteConfigRecord(const std::string& path) { return load(path, false); }

}  // namespace core
