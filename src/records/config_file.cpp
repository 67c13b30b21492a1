// Writing and reading Config.agm.
#include "records/config_file.h"

#include <array>
#include <functional>

#include "numbers/plain_number.h"
#include "numbers/value_form.h"
#include "records/site_plausibility.h"
#include "store/backed_up_replacement.h"

namespace records {

namespace {

// Values in the order fields() lists them, the same order readSiteConfigRecord fills, so a saved
// line reads back into the same parameters. The copy is there because fields() hands out pointers
// for writing and `c` is const; they do not outlive this function.
std::array<double, kSiteConfigFields> valuesOf(const SiteConfig& c) {
  SiteConfig copy = c;
  std::array<double, kSiteConfigFields> out{};
  auto pointers = fields(copy);
  for (std::size_t i = 0; i < kSiteConfigFields; ++i) out[i] = *pointers[i];
  return out;
}

// Shared by both loaders: `allRecords` decides whether reading goes on after the first record.
// Every exit with a status other than Ok leaves the configuration at zeros.
SiteConfigLoad load(const std::string& path, bool allRecords) {
  SiteConfigLoad result;
  records::InputFile file(path);
  if (file.isOpen()) {
    SiteConfig read;
    // The test comes after the body, so one record is tried even in an empty file. Each record
    // read whole replaces the one before it in `read`; a failed one leaves `read` alone and ends
    // the loop.
    do {
      if (!readSiteConfigRecord(file.reader(), read)) break;
    } while (allRecords && !file.reader().onlySeparatorsRemain());
    result.config = read;
  }
  // Asked only after the loop, because the status takes in the failures the reader met on the way.
  result.status = file.status();
  // An empty file, a lone line end or a Ctrl-Z at the start would give zeros for a site.
  const long numbers = file.isOpen() ? file.reader().numbersRead() : 0;
  // The count is of the whole file, not of one record: a file holding 7 numbers in all ends here
  // as Damaged, with 7 in the reason's count and the line left at 0.
  if (result.status == records::FileStatus::Ok && numbers < static_cast<long>(kSiteConfigFields)) {
    result.config = SiteConfig{};
    result.status = records::FileStatus::Damaged;
    result.reason = store::about(path, store::Problem(store::ProblemKind::tooFewNumbers));
    result.reason.count = numbers;
    return result;
  }
  if (result.status == records::FileStatus::Ok) return result;

  // Drops the records read before the failure, so that a half-read file gives no values.
  result.config = SiteConfig{};
  bool damaged = result.status == records::FileStatus::Damaged;
  // Damaged comes only from an open file's reader, so the reader is there to ask; a Missing file
  // has none.
  result.line = damaged ? file.reader().line() : 0;
  result.reason = file.reason();
  return result;
}

}  // namespace

std::optional<std::string> formatConfigLine(const SiteConfig& config) {
  std::string line;
  line.reserve(kConfigLineWidth + 2);
  for (double value : valuesOf(config)) {
    // One value that cannot be stored refuses the whole line, so no caller gets a shorter one.
    if (!numbers::isStorable(value)) return std::nullopt;
    line += ' ';
    line += numbers::formatValue17(value);
  }
  line += "\r\n";
  return line;
}

namespace {

// The one line of the configuration written by `write` under the file's lock; the file is
// untouched when a value cannot be stored.
store::WriteResult writeConfigLine(
    const SiteConfig& config, const std::string& path,
    const std::function<store::WriteResult(const store::StationLock&, const std::string&)>& write) {
  // The line is made before the lock is taken, so an unstorable value returns without touching the
  // lock or calling `write`.
  std::optional<std::string> line = formatConfigLine(config);
  if (!line) return store::named(path, store::failed(store::ProblemKind::unstorable));
  store::StationLock lock(path);
  // `write` runs only while the lock is held, and `lock` lives until the function returns, after
  // the write has finished. Either outcome is passed on with the path.
  return store::named(path, lock.held() ? write(lock, *line) : lock.failure());
}

}  // namespace

store::WriteResult saveSiteConfig(const SiteConfig& config, const std::string& path) {
  return writeConfigLine(config, path, [](const store::StationLock& lock, const std::string& line) {
    return store::replaceFile(lock, line);
  });
}

store::WriteResult saveSiteConfigKeepingBackup(const SiteConfig& config, std::string& backupPath,
                                               const std::string& path) {
  // Cleared first: when the line or the lock fails, the caller must not find a path left from an
  // earlier save.
  backupPath.clear();
  return writeConfigLine(config, path, [&](const store::StationLock& lock, const std::string& line) {
    return store::replaceKeepingBackup(
        lock, [&](store::FileReplacement& file) { return file.write(line); }, backupPath);
  });
}

bool readSiteConfigRecord(records::NumberReader& reader, SiteConfig& config) {
  // Filled apart from `config` and copied over only at the end, so a failure at the seventh field
  // leaves the caller's values whole.
  SiteConfig read;
  for (double* field : fields(read))
    if (!reader.readValue(*field)) return false;
  reader.skipLine();
  // Skipping the rest of the line can itself meet a read failure, so the reader is asked again
  // before the record counts.
  if (reader.failed()) return false;
  config = read;
  return true;
}

SiteConfigLoad loadSiteConfig(const std::string& path) { return load(path, true); }

SiteConfigLoad loadSiteConfigInRange(const std::string& path) {
  SiteConfigLoad result = load(path, true);
  if (result.status != records::FileStatus::Ok) return result;
  if (const std::optional<std::size_t> bad = firstImplausibleSiteValue(result.config)) {
    store::Problem outside(store::ProblemKind::siteValueOutOfRange);
    outside.count = static_cast<long>(*bad);
    outside.token = numbers::plainStoredValue(*fields(result.config)[*bad]);
    result.config = SiteConfig{};
    result.status = records::FileStatus::Damaged;
    result.reason = store::about(path, outside);
  }
  return result;
}

SiteConfigLoad loadFirstSiteConfigRecord(const std::string& path) { return load(path, false); }

}  // namespace records
