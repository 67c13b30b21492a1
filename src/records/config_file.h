// Config.agm: one line of the ten site parameters, each as " " + the 17-character form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "store/file_store.h"
#include "records/input_file.h"
#include "records/number_reader.h"
#include "records/site_config.h"

namespace records {

inline constexpr const char* kConfigFileName = "Config.agm";
// Characters of the line before its CR LF: ten times a space and a 17-character value.
inline constexpr std::size_t kConfigLineWidth = 180;

// The line of the file, CR LF included; nothing when a value cannot be stored.
std::optional<std::string> formatConfigLine(const SiteConfig& config);

// Replaces the file (atomically) with the one line of this configuration. Refuses, and
// leaves the file as it was, when a value cannot be stored (see numbers::isStorable).
store::WriteResult saveSiteConfig(const SiteConfig& config,
                                    const std::string& path = kConfigFileName);

// The same, but an existing file is first kept as its next numbered backup (Config.agm.~N~),
// whose path `backupPath` receives (empty when there was no file). The line is the one
// saveSiteConfig writes, so the screens and the command line write the same bytes.
store::WriteResult saveSiteConfigKeepingBackup(const SiteConfig& config, std::string& backupPath,
                                               const std::string& path = kConfigFileName);

// Reads ten numbers into the configuration, then skips the rest of the line. False when the
// reader fails; the configuration then stays as it was.
bool readSiteConfigRecord(records::NumberReader& reader, SiteConfig& config);

// Outcome of loading the file. Only an Ok load holds values from the file: on any other
// status the configuration is all zeros and must not be used for a computation. A file
// that holds fewer than ten numbers in all is Damaged (line 0).
struct SiteConfigLoad {
  SiteConfig config{};
  records::FileStatus status = records::FileStatus::Ok;
  long line = 0;       // for Damaged: the line of the bad token
  store::Problem reason;  // names the file; none when Ok
};

// Reads records until the file is at its end (at least one); the last record wins, so an
// empty file or a trailing empty line gives zeros, as the file says.
SiteConfigLoad loadSiteConfig(const std::string& path = kConfigFileName);

// The same for whatever computes or stores days: a value outside the range `solanta config`
// keeps (site_plausibility.h) makes the file Damaged, with siteValueOutOfRange naming it
// (an altitude of -1e9 would store a Linacre ETo of -444539 mm/day).
SiteConfigLoad loadSiteConfigInRange(const std::string& path = kConfigFileName);

// Only the first record, as the view screen shows it.
SiteConfigLoad loadFirstSiteConfigRecord(const std::string& path = kConfigFileName);

}  // namespace records
