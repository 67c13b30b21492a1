// The days of a station file as an editor finds them (date, line, bytes), kept on disk in an
// unnamed temporary file instead of memory: a file of 600,000 days took some 86 MB as tables
// and maps, and an editor under a memory limit aborted. Memory stays one block, whatever the
// file's length; the temporary file goes with the index, even when the process is killed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "records/date.h"

namespace records {

// A stored day: its date and the line of the file it starts on.
struct StoredDay {
  Date date;
  long line = 0;
};

// Where a day's bytes are in the file: its line, and blank lines before it.
struct DayExtent {
  std::size_t begin = 0;
  std::size_t end = 0;  // behind the day's line end
};

class DayIndex {
 public:
  // The temporary file in `directory` (the system's temporary directory when that cannot hold one).
  explicit DayIndex(const std::string& directory);
  ~DayIndex();
  DayIndex(const DayIndex&) = delete;
  DayIndex& operator=(const DayIndex&) = delete;

  // The errno of the first failure of the temporary file (making, writing or reading it); 0
  // while none. Once it failed, what it gives is no answer.
  int error() const { return error_; }

  void add(const StoredDay& day, const DayExtent& extent);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  StoredDay day(std::size_t index) const;
  DayExtent extent(std::size_t index) const;

  // The index of the one day with this date (compared as numbers); nothing when no day, or
  // more than one, carries it. In a file whose dates rise day after day (every file the
  // program writes) a binary search; otherwise one pass over the index.
  std::optional<std::size_t> find(const Date& date) const;
  bool storedTwice(const Date& date) const;

 public:
  struct Entry {
    double year = 0, month = 0, day = 0;
    std::int64_t line = 0, begin = 0, end = 0;
  };
 private:
  Entry entry(std::size_t index) const;
  void flush() const;
  // The first and second index of the date (second: npos when none); npos, npos when none.
  std::pair<std::size_t, std::size_t> matches(const Date& date) const;

  int fd_ = -1;
  std::size_t count_ = 0;
  bool ascending_ = true;
  Date last_{};
  mutable std::string pending_;  // entries not yet written
  mutable std::size_t written_ = 0;
  mutable int error_ = 0;
};

}  // namespace records
