// Config: the ten site values shown, or written with a numbered backup of the old file.
#include "cli/config_command.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <variant>

#include "archive/archive_reader.h"
#include "cli/archive_messages.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/site_options.h"
#include "numbers/plain_number.h"
#include "records/config_file.h"
#include "records/site_plausibility.h"
#include "store/deferred_signals.h"

namespace cli {

namespace {

// True when the file holds exactly `bytes`: writing them would change nothing, and a backup
// of it would be a copy of what stays. At most one byte more than `bytes` is read.
bool fileHolds(const std::string& path, const std::string& bytes) {
  // Binary mode leaves line ends untranslated, so the comparison is byte for byte. A file that
  // cannot be opened counts as different, and runConfig then goes on to save.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // The spare byte exposes a longer file: with 20 bytes expected, a file of 25 gives 21, and the
  // sizes differ.
  std::string held(bytes.size() + 1, '\0');
  in.read(held.data(), static_cast<std::streamsize>(held.size()));
  // A shorter file ends the read early; cutting to the count really read drops the zero padding
  // before the comparison.
  held.resize(static_cast<std::size_t>(in.gcount()));
  return held == bytes;
}

// Counted in characters, not bytes: an eight-letter name is followed by 25 spaces.
constexpr std::size_t kNameWidth = 33;

// Skips UTF-8 continuation bytes (10xxxxxx), so "máxima" counts 6 though it takes 7 bytes. Padding
// by bytes would shift the values after accented names.
std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// "  latitude                          -22.71 graus   (--lat)", one line per value.
std::string siteListing(const records::SiteConfig& site) {
  // fields() hands out pointers through which runConfig also writes, so it gets a local copy here;
  // the copy must live as long as `values` is used.
  records::SiteConfig copy = site;
  const auto values = records::fields(copy);
  std::string text;
  for (std::size_t i = 0; i < records::kSiteConfigFields; ++i) {
    // The index ties the tables together: siteOptions(), fields() and siteRange() must keep the
    // same order, or a value is shown or checked under another's name.
    const SiteOption& option = siteOptions()[i];
    std::string line = "  " + std::string(option.name);
    // The test comes before the subtraction because the sizes are unsigned: a name wider than the
    // column would wrap to a huge count. It gets one space instead.
    line.append(kNameWidth > characters(option.name) ? kNameWidth - characters(option.name) : 1, ' ');
    std::string value = numbers::plainStoredValue(*values[i]);
    if (!option.unit.empty()) value += " " + std::string(option.unit);
    line += value;
    // Value and unit fill 16 bytes before the option: "-22.71 graus" takes 12 and gets 4 spaces.
    line.append(value.size() < 16 ? 16 - value.size() : 1, ' ');
    text += line + "(" + std::string(option.option) + ")\n";
  }
  return text;
}

int showSite(CommandOutput& output) {
  records::SiteConfigLoad load = records::loadFirstSiteConfigRecord();
  if (load.status != records::FileStatus::Ok) {
    output.error(load.reason);
    if (load.status == records::FileStatus::Missing) sayHowToMakeSiteConfig(output, load);
    else output.error("crie-o com: solanta config --lat LATITUDE --lon LONGITUDE --alt ALTITUDE");
    return kExitBadData;
  }
  output.write(std::string(records::kConfigFileName) + ":\n" + siteListing(load.config));
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace

int runConfig(const Invocation& invocation, CommandOutput& output) {
  std::array<std::optional<double>, records::kSiteConfigFields> values = invocation.siteValues;
  std::array<bool, records::kSiteConfigFields> fromFile{};  // the value came from the header
  const bool anyValue = std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  if (!anyValue && invocation.siteFromPath.empty()) return showSite(output);

  // The archive's header gives the three values of the site that are not given.
  if (!invocation.siteFromPath.empty()) {
    std::variant<archive::ArchiveHeader, archive::ArchiveProblem> read =
        archive::readArchiveHeaderOf(invocation.siteFromPath);
    if (auto* problem = std::get_if<archive::ArchiveProblem>(&read)) {
      output.error(archiveProblemText(*problem));
      return kExitBadData;
    }
    const archive::ArchiveHeader& header = std::get<archive::ArchiveHeader>(read);
    const std::pair<std::size_t, std::optional<double>> fromHeader[] = {
        {2, header.latitude}, {3, header.altitude}, {4, header.longitude}};
    for (const auto& [field, value] : fromHeader) {
      if (values[field]) continue;
      if (!value) {
        output.error(invocation.siteFromPath + ": o cabeçalho não dá a " + std::string(siteOptions()[field].name) +
                     "; dê " + std::string(siteOptions()[field].option));
        return kExitBadData;
      }
      values[field] = value;
      fromFile[field] = true;
    }
  }

  records::SiteConfig site;
  auto fields = records::fields(site);
  for (std::size_t i = 0; i < records::kSiteConfigFields; ++i) {
    const SiteOption& option = siteOptions()[i];
    *fields[i] = values[i] ? *values[i] : *option.defaultValue;
  }
  if (std::optional<std::size_t> bad = records::firstImplausibleSiteValue(site)) {
    const SiteOption& option = siteOptions()[*bad];
    output.error(std::string(option.name) + " " + numbers::plainStoredValue(*fields[*bad]) + " fora da faixa (" +
                 siteRangeText(*bad) + "), " +
                 (fromFile[*bad] ? "no cabeçalho de " + invocation.siteFromPath : "em " + std::string(option.option)) +
                 "; o Config.agm ficou como estava");
    return kExitBadData;
  }

  if (const std::optional<std::string> line = records::formatConfigLine(site);
      line && fileHolds(records::kConfigFileName, *line)) {
    output.write(std::string(records::kConfigFileName) + ": nenhum valor muda; nada foi gravado nem copiado:\n" +
                 siteListing(site));
    return output.finish() ? kExitOk : kExitBadData;
  }
  // As every writer: an interrupt ends the command before the commit (nothing written) or
  // after its report, and once Config.agm is written the status is 0, whatever becomes of
  // the output (a closed pipe is a failed write, not a kill).
  store::DeferredSignals deferred;
  if (store::signalPending()) return interrupted(output), kExitBadData;
  std::string backup;
  store::WriteResult written = records::saveSiteConfigKeepingBackup(site, backup);
  if (!written.ok) {
    output.error(written.reason);
    return kExitBadData;
  }
  output.write(std::string(records::kConfigFileName) + " gravado" +
               (backup.empty() ? "" : " (o anterior ficou em " + backup + ")") + ":\n" +
               siteListing(site));
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
