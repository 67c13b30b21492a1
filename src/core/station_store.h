// Days stored in a station file under its lock, each checked against the dates the file
// holds at that moment: another writer may have stored days since the user looked.
#pragma once

#include <optional>
#include <string>

#include "core/daily_record.h"
#include "core/file_append.h"
#include "core/file_replace.h"
#include "core/station_lock.h"
#include "core/stored_dates.h"
#include "core/write_result.h"

namespace core {

// Whether a missing station file may be started by the writer.
enum class MissingFile { refuse, start };

// One writer's days, added behind the last stored line (or forming a new file), all or none:
// until commit() nothing is kept, and the file is as it was when the writer goes.
//
//   StationDayWriter writer(name, MissingFile::start);
//   if (!writer.status().ok) ...;                          // busy, unreadable, damaged ...
//   if (!(day == writer.expected())) ...;                  // the day no longer follows
//   writer.add(record); ...; writer.commit();
class StationDayWriter {
 public:
  // Takes the file's lock and reads the dates of an existing file (CP850 name).
  StationDayWriter(const std::string& cp850Name, MissingFile missing);

  // Ok, or why no day can be stored; the reason names the file (CP850).
  const WriteResult& status() const { return status_; }
  // True when the file did not exist: the first day starts it.
  bool startsFile() const { return replacement_.has_value(); }
  // True for an existing file without a day (empty, or blanks only): any first day may follow.
  bool holdsNoDay() const { return !startsFile() && dates_.days == 0; }
  // What the lock found of an append a killed writer left (see station_lock.h).
  LeftoverAppend leftover() const { return lock_.leftover(); }
  // The dates of the existing file, as read under the lock (all zero when it starts).
  const StoredDates& dates() const { return dates_; }
  // The date the next day must carry: the day after the last one added or stored.
  const Date& expected() const { return expected_; }

  // Adds the day's line; a value a line cannot hold is refused.
  WriteResult add(const DailyRecord& record);
  // Adds a line already formatted (formatStationLine) for the day of `date`.
  WriteResult addLine(std::string_view line, const Date& date);
  WriteResult commit();

 private:
  WriteResult fail(WriteResult result);

  std::string name_;
  StationLock lock_;
  std::optional<FileAppend> append_;
  std::optional<FileReplacement> replacement_;
  StoredDates dates_;
  Date expected_{};
  WriteResult status_;
};

// "Arquiva Dados": one day appended to an existing file when it carries the date the file
// expects at the moment of writing.
enum class DayStored { stored, notExpected, failed };
struct DayStoreResult {
  DayStored outcome = DayStored::stored;
  std::string reason;  // failed: names the file (CP850)
  StoredDates dates;   // notExpected: the file's dates now
};
DayStoreResult appendStationDay(const std::string& cp850Name, const DailyRecord& record);

}  // namespace core
