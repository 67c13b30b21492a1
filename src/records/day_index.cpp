// The day index of an editor, in an unnamed temporary file.
#include "records/day_index.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace records {

namespace {

constexpr std::size_t kEntrySize = 48;
constexpr std::size_t kBlockEntries = 1024;
constexpr std::size_t npos = static_cast<std::size_t>(-1);

int unnamedTemporaryFile(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/solanta-dias-XXXXXX";
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());
  return fd;
}

// The order of the dates as numbers: year, month, day.
std::array<double, 3> key(const Date& date) { return {date.year, date.month, date.day}; }

}  // namespace

static_assert(sizeof(DayIndex::Entry) == kEntrySize);

DayIndex::DayIndex(const std::string& directory) : fd_(unnamedTemporaryFile(directory)) {
  if (fd_ < 0) error_ = errno;
}

DayIndex::~DayIndex() {
  if (fd_ >= 0) ::close(fd_);
}

void DayIndex::add(const StoredDay& day, const DayExtent& extent) {
  if (count_ > 0 && !(key(last_) < key(day.date))) ascending_ = false;
  last_ = day.date;
  Entry e{day.date.year, day.date.month, day.date.day, day.line, static_cast<std::int64_t>(extent.begin),
          static_cast<std::int64_t>(extent.end)};
  char bytes[kEntrySize];
  std::memcpy(bytes, &e, kEntrySize);
  pending_.append(bytes, kEntrySize);
  ++count_;
  if (pending_.size() >= kBlockEntries * kEntrySize) flush();
}

void DayIndex::flush() const {
  if (pending_.empty()) return;
  if (error_ == 0) {
    std::size_t done = 0;
    while (done < pending_.size()) {
      const ssize_t put = ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                                   static_cast<off_t>(written_ * kEntrySize + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        error_ = put < 0 ? errno : EIO;
        break;
      }
      done += static_cast<std::size_t>(put);
    }
  }
  written_ += pending_.size() / kEntrySize;
  pending_.clear();
}

DayIndex::Entry DayIndex::entry(std::size_t index) const {
  flush();
  Entry e;
  char bytes[kEntrySize];
  if (error_ == 0 && index < count_) {
    const ssize_t got = ::pread(fd_, bytes, kEntrySize, static_cast<off_t>(index * kEntrySize));
    if (got == static_cast<ssize_t>(kEntrySize))
      std::memcpy(&e, bytes, kEntrySize);
    else
      error_ = got < 0 ? errno : EIO;
  }
  return e;
}

StoredDay DayIndex::day(std::size_t index) const {
  const Entry e = entry(index);
  return {{e.day, e.month, e.year}, static_cast<long>(e.line)};
}

DayExtent DayIndex::extent(std::size_t index) const {
  const Entry e = entry(index);
  return {static_cast<std::size_t>(e.begin), static_cast<std::size_t>(e.end)};
}

std::pair<std::size_t, std::size_t> DayIndex::matches(const Date& date) const {
  const std::array<double, 3> wanted = key(date);
  auto keyOf = [](const Entry& e) { return std::array<double, 3>{e.year, e.month, e.day}; };
  if (ascending_) {  // no date twice
    std::size_t low = 0, high = count_;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      const std::array<double, 3> k = keyOf(entry(middle));
      if (k == wanted) return {middle, npos};
      if (k < wanted)
        low = middle + 1;
      else
        high = middle;
    }
    return {npos, npos};
  }
  flush();
  std::pair<std::size_t, std::size_t> found{npos, npos};
  std::vector<char> block(kBlockEntries * kEntrySize);
  for (std::size_t first = 0; first < count_ && error_ == 0; first += kBlockEntries) {
    const std::size_t entries = std::min(kBlockEntries, count_ - first);
    const ssize_t got = ::pread(fd_, block.data(), entries * kEntrySize, static_cast<off_t>(first * kEntrySize));
    if (got != static_cast<ssize_t>(entries * kEntrySize)) {
      error_ = got < 0 ? errno : EIO;
      break;
    }
    for (std::size_t i = 0; i < entries; ++i) {
      Entry e;
      std::memcpy(&e, block.data() + i * kEntrySize, kEntrySize);
      if (keyOf(e) != wanted) continue;
      if (found.first == npos) {
        found.first = first + i;
      } else {
        found.second = first + i;
        return found;
      }
    }
  }
  return found;
}

std::optional<std::size_t> DayIndex::find(const Date& date) const {
  const auto [first, second] = matches(date);
  if (first == npos || second != npos) return std::nullopt;
  return first;
}

bool DayIndex::storedTwice(const Date& date) const { return matches(date).second != npos; }

}  // namespace records
