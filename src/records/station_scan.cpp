// Whole-file reading of station files.
#include "records/station_scan.h"

#include "records/station_file.h"

namespace records {

StationFileScan::StationFileScan(const std::string& path, ReadLock lock) : file_(path, lock) {}

StationFileScan::StationFileScan(const std::string& path, StationFileCache& cache) : StationFileScan(path) {
  if (!file_.isOpen() || file_.identity().size > StationFileCache::kLargestKept) return;
  const ByteBuffer* bytes = cache.bytesOf(file_.identity());
  if (bytes == nullptr) bytes = cache.readAndKeep(file_);
  if (bytes != nullptr) cached_.emplace(bytes->view());
}

bool StationFileScan::readable() const {
  return cached_ ? !cached_->failed() : file_.isOpen() && file_.status() == FileStatus::Ok;
}

bool StationFileScan::mayRead() {
  if (!readable()) return false;
  if (started_ && reader().onlySeparatorsRemain()) return false;
  started_ = true;
  return true;
}

bool StationFileScan::holdsNoDay() { return readable() && reader().onlySeparatorsRemain(); }

bool StationFileScan::next(DailyRecord& record, RecordFields needed) {
  // A line as the program writes it holds a number, so the end-of-file questions are asked
  // only of other lines.
  storedLine_ = nullptr;
  if ((cached_ || file_.isOpen()) && readStoredStationLine(reader(), record, needed)) {
    started_ = true;
    storedLine_ = reader().storedLineText();
    return true;
  }
  return mayRead() && readStationLineByValues(reader(), record);
}

bool StationFileScan::nextDate(double& day, double& month, double& year) {
  storedLine_ = nullptr;
  return mayRead() && readLineDate(reader(), day, month, year);
}

bool StationFileScan::textBehindEndMark() { return readable() && reader().atEnd() && reader().textBehindEndMark(); }

FileStatus StationFileScan::status() const {
  if (!cached_) return file_.status();
  return cached_->failed() ? FileStatus::Damaged : FileStatus::Ok;
}

StationFileScan::HiddenDays StationFileScan::daysBehindEndMark() {
  HiddenDays hidden;
  if (!readable() || !reader().atEnd()) return hidden;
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
  return cached_ ? store::about(file_.path(), cached_->error()) : file_.reason();
}

}  // namespace records
