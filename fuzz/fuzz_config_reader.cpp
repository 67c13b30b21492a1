// Config.agm bytes: records read until the end, and the loaders over the same bytes as a file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/config_file.h"
#include "records/number_reader.h"
#include "records/site_config.h"
#include "fuzz_check.h"
#include "memory_file.h"

namespace {

bool allZero(records::SiteConfig c) {
  for (double* field : records::fields(c))
    if (*field != 0) return false;
  return true;
}

void checkLoad(const records::SiteConfigLoad& load, const records::SiteConfig* expected) {
  records::SiteConfig c = load.config;
  if (load.status == records::FileStatus::Ok) {
    FUZZ_CHECK(!load.reason.any());
    for (double* field : records::fields(c)) FUZZ_CHECK(std::isfinite(*field));
    if (expected) FUZZ_CHECK(records::formatConfigLine(c) == records::formatConfigLine(*expected));
    std::optional<std::string> line = records::formatConfigLine(c);
    if (line) {
      FUZZ_CHECK(line->size() == records::kConfigLineWidth + 2);
      records::NumberReader reader{std::string_view(*line)};
      records::SiteConfig again;
      FUZZ_CHECK(records::readSiteConfigRecord(reader, again) && reader.atEnd());
      FUZZ_CHECK(records::formatConfigLine(again) == line);
    }
  } else {
    // Anything but a good load gives zeros, never half a configuration.
    FUZZ_CHECK(allZero(c));
    FUZZ_CHECK(load.reason.any());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // What loadSiteConfig does, over memory: records until only separators remain, the last
  // one wins; fewer than ten numbers in all are no site.
  records::NumberReader reader(bytes);
  records::SiteConfig last;
  bool readable = true;
  do {
    if (!records::readSiteConfigRecord(reader, last)) {
      readable = false;
      break;
    }
  } while (!reader.onlySeparatorsRemain());
  FUZZ_CHECK(readable == !reader.failed());
  const bool good = readable && reader.numbersRead() >= static_cast<long>(records::kSiteConfigFields);

  MemoryFile file(bytes, "Config.agm");
  records::SiteConfigLoad all = records::loadSiteConfig(file.path());
  FUZZ_CHECK((all.status == records::FileStatus::Ok) == good);
  checkLoad(all, good ? &last : nullptr);
  checkLoad(records::loadFirstSiteConfigRecord(file.path()), nullptr);
  return 0;
}
