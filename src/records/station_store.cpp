// Storing days behind the last line of a station file, under its lock.
#include "records/station_store.h"

#include <sys/stat.h>

#include <cerrno>

#include "records/date.h"
#include "records/station_file.h"
#include "store/file_io.h"

namespace records {

using store::named;

StationDayWriter::StationDayWriter(const std::string& path, MissingFile missing) : lock_(path) {
  if (!lock_.held()) {
    status_ = named(lock_.path(), lock_.failure());
    return;
  }
  struct stat st;
  if (missing == MissingFile::start && store::file_io::lookAt(lock_.path(), st) != 0) {
    // Only "no such file" starts one: any other failure (EIO, ESTALE, ENOMEM) says nothing
    // of the file, and starting it then would replace the days it holds.
    if (errno != ENOENT) {
      status_ = named(lock_.path(), store::failed(store::systemProblem(errno, store::FileAccess::read)));
      return;
    }
    replacement_.emplace(lock_);
    if (!replacement_->status().ok) status_ = named(lock_.path(), replacement_->status());
    return;
  }
  dates_ = readStoredDates(lock_.path(), ReadLock::none);  // under the writer's own lock
  if (dates_.status != FileStatus::Ok) {
    status_ = store::failed(dates_.error);
    return;
  }
  expected_ = dates_.next;
  append_.emplace(lock_);
  if (!append_->status().ok) status_ = named(lock_.path(), append_->status());
}

// Keeps the first failure: later add, addLine and commit calls return it and write nothing more.
store::WriteResult StationDayWriter::fail(const store::WriteResult& result) {
  if (status_.ok && !result.ok) status_ = named(lock_.path(), result);
  return status_;
}

store::WriteResult StationDayWriter::add(const DailyRecord& record) {
  if (!status_.ok) return status_;
  std::optional<std::string> line = formatStationLine(record);
  if (!line) return fail(store::failed(store::ProblemKind::unstorable));
  return addLine(*line, {record.day, record.month, record.year});
}

// The date is not compared with expected_ here; the caller does that before adding.
store::WriteResult StationDayWriter::addLine(std::string_view line, const Date& date) {
  if (!status_.ok) return status_;
  expected_ = nextExpectedDate(date);
  return fail(append_ ? append_->write(line) : replacement_->write(line));
}

store::WriteResult StationDayWriter::commit() {
  if (!status_.ok) return status_;
  return fail(append_ ? append_->commit() : replacement_->commit());
}

DayStoreResult appendStationDay(const std::string& path, const DailyRecord& record) {
  StationDayWriter writer(path, MissingFile::refuse);
  if (!writer.status().ok) return {DayStored::failed, writer.status().reason, {}};
  if (!(Date{record.day, record.month, record.year} == writer.expected()))
    return {DayStored::notExpected, {}, writer.dates()};
  // A failed commit is not lost here: fail() has put it in status_, which is checked next.
  if (writer.add(record).ok) writer.commit();
  if (!writer.status().ok) return {DayStored::failed, writer.status().reason, {}};
  return {};
}

}  // namespace records
