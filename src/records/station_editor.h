// Stored days corrected or removed: a station file rewritten whole under its lock, with its
// old bytes kept first as a numbered backup and every byte not named left as it was.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/date.h"
#include "records/day_index.h"
#include "store/station_lock.h"
#include "store/write_result.h"

namespace records {

// The stored days in file order, as the editor's index on disk holds them.
class StoredDays {
 public:
  explicit StoredDays(const DayIndex& index) : index_(&index) {}
  std::size_t size() const { return index_->size(); }
  bool empty() const { return index_->empty(); }
  StoredDay operator[](std::size_t index) const { return index_->day(index); }
  StoredDay front() const { return index_->day(0); }
  StoredDay back() const { return index_->day(index_->size() - 1); }

 private:
  const DayIndex* index_;
};

// Takes the file's lock and reads the whole file, its days' places kept on disk (day_index.h),
// so that memory stays bounded however long the file is; then days may be replaced, days after a
// given one dropped, and days added behind the last one, and commit() writes it all at once:
// the old file as its next numbered backup first, then the new contents by an atomic rename.
// Until then nothing is written, and nothing is when the editor goes without commit().
//
//   StationEditor editor(name);
//   if (!editor.status().ok) ...;                   // busy, missing, unreadable, damaged ...
//   editor.replace(*editor.find(date), line);  editor.append(nextLine, next);  editor.keepFirst(n);
//   std::string backup;  editor.commit(backup);
class StationEditor {
 public:
  // The station file (its path) must exist.
  explicit StationEditor(const std::string& path);
  ~StationEditor();
  StationEditor(const StationEditor&) = delete;
  StationEditor& operator=(const StationEditor&) = delete;

  // Ok, or why the file cannot be edited; the problem names the file.
  const store::WriteResult& status() const { return status_; }
  // The stored days in file order (none for a file with nothing before its end).
  StoredDays days() const { return StoredDays(index_); }
  // The index of the one stored day with this date (compared as numbers, as the dialogs
  // compare dates); nothing when no day, or more than one, carries it (see storedTwice).
  std::optional<std::size_t> find(const Date& date) const;
  bool storedTwice(const Date& date) const;
  // The date a day appended now must carry: the day after the last added or stored one.
  const Date& expected() const { return expected_; }
  // What the lock found of an append a killed writer left (see station_lock.h).
  store::LeftoverAppend leftover() const { return lock_.leftover(); }

  // The day at `index` becomes this station line (CR LF ended, see formatStationLine).
  void replace(std::size_t index, std::string line);
  // The station line of the day `date` after the last stored day (and those appended before it).
  void append(std::string_view line, const Date& date);
  // Station lines put before the first stored day, in the order given (older days).
  void prepend(std::string_view line);
  // The bytes the day at `index` has in the file now (its line, and blank lines before it).
  std::string storedBytes(std::size_t index) const;
  // True when commit() would write something other than what the file holds.
  bool changesFile() const {
    return !replaced_.empty() || !appended_.empty() || !prepended_.empty() || kept_ < index_.size();
  }
  // Only the first `count` days stay (at least one); what stood behind the last day (blanks,
  // an end mark) goes with the rest. Days appended come after them.
  void keepFirst(std::size_t count);

  // A file damaged at a line (a day that is not a whole line of nineteen values, a token
  // that is no number) cannot be edited: status() says why, and days() holds the whole days
  // before the damage. The one change allowed is the mend: keeping the first `count` of
  // those days (at least one) and dropping the rest of the file with the damage. False
  // when the file is not damaged or `count` is out of range.
  bool damaged() const { return damageLine_ > 0; }
  long damageLine() const { return damageLine_; }
  bool cutOffDamage(std::size_t count);

  // The numbered backup, then the edited file in its place. `backupPath` receives the
  // backup's path. The problem names the file.
  store::WriteResult commit(std::string& backupPath);

 private:
  void readFile();

  store::StationLock lock_;
  store::WriteResult status_;
  int fd_ = -1;  // the file, read again for a day's bytes: they are not kept in memory
  DayIndex index_;
  std::map<std::size_t, std::string> replaced_;
  std::string appended_;
  std::string prepended_;
  std::size_t kept_ = 0;
  Date expected_{};
  long damageLine_ = 0;
  bool damageCut_ = false;
};

}  // namespace records
