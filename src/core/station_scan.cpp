// Whole-file reading of station files.
#include "core/station_scan.h"

#include "core/station_file.h"

namespace core {

// Reads a station file from start to end, giving whole records through next() or dates alone
// through nextDate(). Both move the same reader forward, so each line is delivered once, and
// error() tells afterwards whether the end was reached or a failure stopped the scan.
StationFileScan::StationFileScan(const std::string& cp850Name)
    : name_(cp850Name), file_(stationPath(cp850Name)) {}

bool StationFileScan::mayRead() {
  if (!file_.isOpen() || file_.status() != FileStatus::Ok) return false;
  // The end is tested only after a first read, so an empty file still passes once.
  if (started_ && file_.reader().onlySeparatorsRemain()) return false;
  started_ = true;
  return true;
}

// Ask before the first read; after the last line this is true as well.
bool StationFileScan::holdsNoDay() {
  return file_.isOpen() && file_.status() == FileStatus::Ok && file_.reader().onlySeparatorsRemain();
}

bool StationFileScan::next(DailyRecord& record, RecordFields needed) {
  // A line as the program writes it holds a number, so the end-of-file questions are asked
  // only of other lines.
  if (file_.isOpen() && readStoredStationLine(file_.reader(), record, needed)) {
    started_ = true;
    return true;
  }
  return mayRead() && readStationLineByValues(file_.reader(), record);
}

bool StationFileScan::nextDate(double& day, double& month, double& year) {
  return mayRead() && readLineDate(file_.reader(), day, month, year);
}

bool StationFileScan::textBehindEndMark() {
  return file_.isOpen() && file_.status() == FileStatus::Ok && file_.reader().atEnd() &&
         file_.reader().textBehindEndMark();
}

std::string StationFileScan::error() const {
  switch (status()) {
    case FileStatus::Ok: return {};
    case FileStatus::Damaged: return name_ + ", " + file_.reason();
    default: return name_ + ": " + file_.reason();
  }
}

}  // namespace core
