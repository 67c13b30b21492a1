// Reading a whole station file record by record, with the reason when it fails.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "records/input_file.h"
#include "records/record_fields.h"
#include "records/station_cache.h"
#include "store/problem.h"

namespace records {

// Reads the file line after line until it is at its end: blanks, line ends, NUL bytes and
// a Ctrl-Z behind the last line that holds a number are no day. At least one line is read,
// so a file without any number yields one record of zeros. Use:
//
//   StationFileScan scan(path);
//   DailyRecord day;
//   while (scan.next(day)) { ... }
//   if (scan.status() != FileStatus::Ok) { ... scan.error() ... }
class StationFileScan {
 public:
  // The path as the file system takes it. Readers hold the file's shared lock while they
  // read (see input_file.h); a writer that reads the file it holds the lock of passes
  // ReadLock::none.
  explicit StationFileScan(const std::string& path, ReadLock lock = ReadLock::shared);
  // The same through the cache, which must outlive the scan: the records kept for the file,
  // unchanged, where they hold the fields asked for; else the file, its records gathered for
  // the next scan.
  StationFileScan(const std::string& path, StationFileCache& cache);

  // The next record; false once the file is at its end, or when it cannot be opened or a
  // line cannot be read (the record then stays as it was).
  // Values outside `needed` may be left at zero (they are still checked to be numbers).
  bool next(DailyRecord& record, RecordFields needed = kAllRecordFields);
  // The same for readers that need only the date (the first three values of each line).
  bool nextDate(double& day, double& month, double& year);

  // The written text of the record next() gave last (numbers::kStoredLineBytes bytes: its
  // values' 17 characters each, 18 apart) when the line was read in one go; null otherwise
  // (a record from the cache among them), and after any other call. Valid until the next call.
  const char* storedLineText() const { return storedLine_; }

  // After the last record: true when the file has text behind a Ctrl-Z, which is never read.
  bool textBehindEndMark();
  // The whole days that stand behind a Ctrl-Z, which no reader sees.
  struct HiddenDays {
    long days = 0;
    long line = 0;  // of the first of them
    Date first{};
    Date last{};
  };
  // After the last record, instead of textBehindEndMark: the days behind the end mark, up
  // to the first line that is no whole day. The scan is done afterwards (its status may
  // then tell of that line: ask for it before).
  HiddenDays daysBehindEndMark();
  // Before the first read: true when the file holds no number at all (empty, or only blanks
  // and an end mark), though the first read still gives a record of zeros.
  bool holdsNoDay();

  // What the scan found of an append a killed writer left (see InputFile::appendNote):
  // uncommitted days behind the last committed one are not read.
  store::NoteFound appendNote() const { return file_.appendNote(); }

  // Ok, or why the scan stopped early.
  FileStatus status() const;
  // Why: the file's path with what the system refused or the line of a bad number; none
  // while Ok.
  store::Problem error() const;

 private:
  bool mayRead();
  bool readable() const;
  NumberReader& reader() { return file_.reader(); }
  bool nextFromFile(DailyRecord& record, RecordFields needed);
  bool nextThroughCache(DailyRecord& record, RecordFields needed);

  InputFile file_;
  bool started_ = false;
  const char* storedLine_ = nullptr;
  // Through a cache: the records it keeps for the file, taken in turn...
  StationFileCache* cache_ = nullptr;
  std::optional<std::span<const DailyRecord>> kept_;
  std::size_t taken_ = 0;
  // ...or those read from the file, gathered into it while the scan reads as a kept file must.
  bool gathering_ = false;
  RecordFields gatheredFields_ = 0;
  bool sawWrittenLine_ = false;
};

}  // namespace records
