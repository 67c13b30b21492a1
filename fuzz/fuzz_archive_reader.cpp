// Archive file bytes: read as days without a crash, a hang or memory beyond one day's rows;
// days in strictly rising calendar order, each reading a number or missing.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "archive/archive_reader.h"
#include "fuzz_check.h"

namespace {

// The bytes as a regular file the reader can open by name.
class MemoryFile {
 public:
  MemoryFile(std::string_view bytes) : fd_(memfd_create("dados.txt", 0)) {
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
  MemoryFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  archive::DayRules rules;
  rules.site = {10, 0.23, -22.71, 546, -47.63, 0.25, 0.5, 100, 1, 1};
  long days = 0;
  archive::CalendarDay last{};
  auto read = archive::readArchiveDays({file.path()}, rules, [&](const archive::ArchiveDay& day) {
    if (days > 0) FUZZ_CHECK(last < day.date);
    last = day.date;
    for (double reading : day.readings) FUZZ_CHECK(std::isnan(reading) || std::isfinite(reading));
    ++days;
    return true;
  });
  if (auto* summary = std::get_if<archive::ArchiveSummary>(&read)) {
    FUZZ_CHECK(summary->days == days);
    FUZZ_CHECK(summary->rows >= 1);
  }
  return 0;
}
