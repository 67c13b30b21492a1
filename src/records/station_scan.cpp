// Whole-file reading of station files.
#include "records/station_scan.h"

#include "records/station_file.h"

namespace records {

StationFileScan::StationFileScan(const std::string& path) : file_(path) {}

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

store::Problem StationFileScan::error() const {
  return status() == FileStatus::Ok ? store::Problem() : file_.reason();
}

}  // namespace records
