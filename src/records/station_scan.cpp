// Whole-file reading of station files.
#include "records/station_scan.h"

#include "records/station_file.h"

namespace records {

StationFileScan::StationFileScan(const std::string& path, ReadLock lock) : file_(path, lock) {}

bool StationFileScan::mayRead() {
  if (!file_.isOpen() || file_.status() != FileStatus::Ok) return false;
  if (started_ && file_.reader().onlySeparatorsRemain()) return false;
  started_ = true;
  return true;
}

bool StationFileScan::holdsNoDay() {
  return file_.isOpen() && file_.status() == FileStatus::Ok && file_.reader().onlySeparatorsRemain();
}

bool StationFileScan::next(DailyRecord& record, RecordFields needed) {
  return mayRead() && readStationLine(file_.reader(), record, needed);
}

bool StationFileScan::nextDate(double& day, double& month, double& year) {
  return mayRead() && readLineDate(file_.reader(), day, month, year);
}

bool StationFileScan::textBehindEndMark() {
  return file_.isOpen() && file_.status() == FileStatus::Ok && file_.reader().atEnd() &&
         file_.reader().textBehindEndMark();
}

StationFileScan::HiddenDays StationFileScan::daysBehindEndMark() {
  HiddenDays hidden;
  if (!file_.isOpen() || file_.status() != FileStatus::Ok || !file_.reader().atEnd()) return hidden;
  NumberReader& reader = file_.reader();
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
  return status() == FileStatus::Ok ? store::Problem() : file_.reason();
}

}  // namespace records
