// Days stored in a station file under its lock, each checked against the dates the file
// holds at that moment: another writer may have stored days since the user looked.
#pragma once

#include <optional>
#include <string>

#include "records/daily_record.h"
#include "store/file_append.h"
#include "store/file_replace.h"
#include "store/station_lock.h"
#include "records/stored_dates.h"
#include "store/write_result.h"

namespace records {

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
  // Takes the file's lock and reads the dates of an existing file (its path).
  StationDayWriter(const std::string& path, MissingFile missing);

  // Ok, or why no day can be stored; the problem names the file.
  const store::WriteResult& status() const { return status_; }
  // True when the file did not exist: the first day starts it.
  bool startsFile() const { return replacement_.has_value(); }
  // True for an existing file without a day (empty, or blanks only): any first day may follow.
  bool holdsNoDay() const { return !startsFile() && dates_.days == 0; }
  // What the lock found of an append a killed writer left (see station_lock.h).
  store::LeftoverAppend leftover() const { return lock_.leftover(); }
  // The dates of the existing file, as read under the lock (all zero when it starts).
  const StoredDates& dates() const { return dates_; }
  // The date the next day must carry: the day after the last one added or stored.
  const Date& expected() const { return expected_; }

  // Adds the day's line; a value a line cannot hold is refused.
  store::WriteResult add(const DailyRecord& record);
  // Adds a line already formatted (formatStationLine) for the day of `date`.
  store::WriteResult addLine(std::string_view line, const Date& date);
  store::WriteResult commit();

 private:
  store::WriteResult fail(const store::WriteResult& result);

  store::StationLock lock_;
  std::optional<store::FileAppend> append_;
  std::optional<store::FileReplacement> replacement_;
  StoredDates dates_;
  Date expected_{};
  store::WriteResult status_;
};

// "Arquiva Dados": one day appended to an existing file when it carries the date the file
// expects at the moment of writing.
enum class DayStored { stored, notExpected, failed };
struct DayStoreResult {
  DayStored outcome = DayStored::stored;
  store::Problem reason;  // failed: names the file
  StoredDates dates;   // notExpected: the file's dates now
};
DayStoreResult appendStationDay(const std::string& path, const DailyRecord& record);

}  // namespace records
