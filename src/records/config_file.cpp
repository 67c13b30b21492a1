// Writing and reading Config.agm.
#include "records/config_file.h"

#include <array>

#include "console/cp850.h"
#include "numbers/value_form.h"

namespace records {

namespace {

std::array<double, kSiteConfigFields> valuesOf(const SiteConfig& c) {
  SiteConfig copy = c;
  std::array<double, kSiteConfigFields> out{};
  auto pointers = fields(copy);
  for (std::size_t i = 0; i < kSiteConfigFields; ++i) out[i] = *pointers[i];
  return out;
}

SiteConfigLoad load(const std::string& path, bool allRecords) {
  SiteConfigLoad result;
  records::InputFile file(path);
  std::string name = console::utf8ToCp850(path);
  if (file.isOpen()) {
    SiteConfig read;
    do {
      if (!readSiteConfigRecord(file.reader(), read)) break;
    } while (allRecords && !file.reader().onlySeparatorsRemain());
    result.config = read;
  }
  result.status = file.status();
  // An empty file, a lone line end or a Ctrl-Z at the start would give zeros for a site.
  const long numbers = file.isOpen() ? file.reader().numbersRead() : 0;
  if (result.status == records::FileStatus::Ok && numbers < static_cast<long>(kSiteConfigFields)) {
    result.config = SiteConfig{};
    result.status = records::FileStatus::Damaged;
    result.reason = name + console::cp(": menos de dez números (há ") + std::to_string(numbers) + ")";
    return result;
  }
  if (result.status == records::FileStatus::Ok) return result;

  result.config = SiteConfig{};
  bool damaged = result.status == records::FileStatus::Damaged;
  result.line = damaged ? file.reader().line() : 0;
  result.reason = name + (damaged ? ", " : ": ") + file.reason();
  return result;
}

}  // namespace

std::optional<std::string> formatConfigLine(const SiteConfig& config) {
  std::string line;
  line.reserve(kConfigLineWidth + 2);
  for (double value : valuesOf(config)) {
    if (!numbers::isStorable(value)) return std::nullopt;
    line += ' ';
    line += numbers::formatValue17(value);
  }
  line += "\r\n";
  return line;
}

store::WriteResult saveSiteConfig(const SiteConfig& config, const std::string& path) {
  std::string name = console::utf8ToCp850(path);
  std::optional<std::string> line = formatConfigLine(config);
  if (!line) return {false, name + console::cp(": valor que näo pode ser gravado (fora da faixa)")};
  store::StationLock lock(path);
  store::WriteResult result = lock.held() ? store::replaceFile(lock, *line) : lock.failure();
  if (!result.ok) result.reason = name + ": " + result.reason;
  return result;
}

bool readSiteConfigRecord(records::NumberReader& reader, SiteConfig& config) {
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

}  // namespace records
