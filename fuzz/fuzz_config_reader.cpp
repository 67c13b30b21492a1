// Config.agm bytes: records read until the end, and the loaders over the same bytes as a file.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config_file.h"
#include "core/number_reader.h"
#include "core/site_config.h"
#include "fuzz_check.h"

namespace {

bool allZero(core::SiteConfig c) {
  for (double* field : core::fields(c))
    if (*field != 0) return false;
  return true;
}

void checkLoad(const core::SiteConfigLoad& load, const core::SiteConfig* expected) {
  core::SiteConfig c = load.config;
  if (load.status == core::FileStatus::Ok) {
    FUZZ_CHECK(load.reason.empty());
    for (double* field : core::fields(c)) FUZZ_CHECK(std::isfinite(*field));
    if (expected) FUZZ_CHECK(core::formatConfigLine(c) == core::formatConfigLine(*expected));
    std::optional<std::string> line = core::formatConfigLine(c);
    if (line) {
      FUZZ_CHECK(line->size() == core::kConfigLineWidth + 2);
      core::NumberReader reader{std::string_view(*line)};
      core::SiteConfig again;
      FUZZ_CHECK(core::readSiteConfigRecord(reader, again) && reader.atEnd());
      FUZZ_CHECK(core::formatConfigLine(again) == line);
    }
  } else {
    // Anything but a good load gives zeros, never half a configuration.
    FUZZ_CHECK(allZero(c));
    FUZZ_CHECK(!load.reason.empty());
  }
}

// The bytes as a regular file the loaders can open by name.
class MemoryFile {
 public:
  MemoryFile(std::string_view bytes) : fd_(memfd_create("Config.agm", 0)) {
    FUZZ_CHECK(fd_ >= 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      FUZZ_CHECK(n > 0);
      done += static_cast<std::size_t>(n);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemoryFile() { ::close(fd_); }
  const std::string& path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // What loadSiteConfig does, over memory: records until only separators remain, the last
  // one wins; fewer than ten numbers in all are no site.
  core::NumberReader reader(bytes);
  core::SiteConfig last;
  bool readable = true;
  do {
    if (!core::readSiteConfigRecord(reader, last)) {
      readable = false;
      break;
    }
  } while (!reader.onlySeparatorsRemain());
  FUZZ_CHECK(readable == !reader.failed());
  const bool good = readable && reader.numbersRead() >= static_cast<long>(core::kSiteConfigFields);

  MemoryFile file(bytes);
  core::SiteConfigLoad all = core::loadSiteConfig(file.path());
  FUZZ_CHECK((all.status == core::FileStatus::Ok) == good);
  checkLoad(all, good ? &last : nullptr);
  checkLoad(core::loadFirstSiteConfigRecord(file.path()), nullptr);
  return 0;
}
