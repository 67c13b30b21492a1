// Whole-file reading of station files.
#include "records/station_scan.h"

#include "numbers/stored_line.h"
#include "records/station_file.h"

namespace records {

StationFileScan::StationFileScan(const std::string& path, ReadLock lock) : file_(path, lock) {}

StationFileScan::StationFileScan(const std::string& path, StationFileCache& cache) : StationFileScan(path) {
  if (file_.isOpen() && file_.identity().size <= StationFileCache::kLargestKept) cache_ = &cache;
}

bool StationFileScan::readable() const { return file_.isOpen() && file_.status() == FileStatus::Ok; }

bool StationFileScan::mayRead() {
  if (!readable()) return false;
  if (started_ && reader().onlySeparatorsRemain()) return false;
  started_ = true;
  return true;
}

bool StationFileScan::holdsNoDay() {
  if (kept_) return false;  // a kept file has a line as the program writes it
  return readable() && reader().onlySeparatorsRemain();
}

bool StationFileScan::next(DailyRecord& record, RecordFields needed) {
  if (cache_ != nullptr) return nextThroughCache(record, needed);
  return nextFromFile(record, needed);
}

bool StationFileScan::nextFromFile(DailyRecord& record, RecordFields needed) {
  // A line as the program writes it holds a number, so the end-of-file questions are asked
  // only of other lines.
  storedLine_ = nullptr;
  if (file_.isOpen() && readStoredStationLine(reader(), record, needed)) {
    started_ = true;
    storedLine_ = reader().storedLineText();
    sawWrittenLine_ = true;
    return true;
  }
  return mayRead() && readStationLineByValues(reader(), record);
}

bool StationFileScan::nextThroughCache(DailyRecord& record, RecordFields needed) {
  if (!started_ && !kept_ && !gathering_) {
    kept_ = cache_->daysOf(file_.identity(), needed);
    if (!kept_) {
      const auto expected = static_cast<std::size_t>(file_.identity().size) / numbers::kStoredLineBytes + 1;
      cache_->startGathering(file_.identity(), needed, expected);
      gathering_ = true;
      gatheredFields_ = needed;
    }
  }
  if (kept_) {
    storedLine_ = nullptr;
    if (taken_ == kept_->size()) return false;
    started_ = true;
    record = (*kept_)[taken_++];
    return true;
  }
  if (gathering_ && needed != gatheredFields_) gathering_ = false;  // not what it gathers
  if (nextFromFile(record, needed)) {
    if (gathering_ && !cache_->gather(record)) gathering_ = false;
    return true;
  }
  // Kept only when read whole as it was opened: every byte passed (so no end mark stopped
  // the scan), without damage, with a line in the written layout (so not a file without a day).
  if (gathering_ && readable() && sawWrittenLine_ &&
      reader().offset() == static_cast<std::size_t>(file_.identity().size))
    cache_->keepGathered();
  gathering_ = false;
  return false;
}

bool StationFileScan::nextDate(double& day, double& month, double& year) {
  storedLine_ = nullptr;
  cache_ = nullptr;  // not a reading that is kept
  return mayRead() && readLineDate(reader(), day, month, year);
}

bool StationFileScan::textBehindEndMark() {
  if (kept_) return false;  // a kept file has no end mark
  return readable() && reader().atEnd() && reader().textBehindEndMark();
}

FileStatus StationFileScan::status() const { return file_.status(); }

StationFileScan::HiddenDays StationFileScan::daysBehindEndMark() {
  HiddenDays hidden;
  if (kept_ || !readable() || !reader().atEnd()) return hidden;
  NumberReader& reader = this->reader();
  while (reader.passEndMark()) {
    while (!reader.onlySeparatorsRemain()) {
      DailyRecord day{};
      if (!readStationLine(reader, day, kDateFields)) return hidden;
      const Date date{day.day, day.month, day.year};
      if (hidden.days++ == 0) {
        hidden.first = date;
        hidden.line = reader.line() - 1;  // the reader stands on the line after the day
      }
      hidden.last = date;
    }
  }
  return hidden;
}

store::Problem StationFileScan::error() const {
  if (status() == FileStatus::Ok) return store::Problem();
  return file_.reason();
}

}  // namespace records
