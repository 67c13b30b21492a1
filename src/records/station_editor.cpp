// Rewriting a station file with stored days replaced, dropped or added, under its lock.
#include "records/station_editor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/backed_up_replacement.h"
#include "records/date.h"
#include "records/input_file.h"
#include "records/number_reader.h"
#include "records/station_file.h"

namespace records {

namespace {

// Fills the buffer from the offset; false when the file ends before or a read fails.
bool readAt(int fd, std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

StationEditor::StationEditor(const std::string& path) : lock_(path), index_(lock_.place().directory) {
  if (!lock_.held()) {
    status_ = store::named(lock_.path(), lock_.failure());
    return;
  }
  readFile();
  if (status_.ok && index_.error() != 0)
    status_ = store::named(lock_.path(), store::failed(store::systemProblem(index_.error())));
}

// Every day as the readers take it: one whole line, its date and its bytes up to and with
// its line end. What follows the last line that holds a number (blanks, an end
// mark) belongs to no day.
void StationEditor::readFile() {
  // Read in blocks, never whole: the days' places are kept, their bytes stay in the file.
  InputFile file(lock_.path());
  if (!file.isOpen()) {
    status_ = store::failed(file.reason());
    return;
  }
  fd_ = ::open(lock_.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  NumberReader& reader = file.reader();
  std::size_t begin = 0;  // blank lines go with the day after them
  while (!reader.onlySeparatorsRemain()) {
    StoredDay day;
    day.line = reader.line();
    // A day is one whole line of nineteen values, as every reader takes it.
    DailyRecord record{};
    if (!readStationLine(reader, record, kDateFields)) break;
    day.date = {record.day, record.month, record.year};
    index_.add(day, {begin, reader.offset()});
    begin = reader.offset();
  }
  kept_ = index_.size();
  if (reader.failed() || fd_ < 0) {
    status_ = store::failed(file.reason().any()
                                ? file.reason()
                                : store::about(lock_.path(), store::systemProblem(errno, store::FileAccess::read)));
    if (reader.problem() == ReadProblem::BadNumber) damageLine_ = reader.line();
    return;
  }
  expected_ = nextExpectedDate(index_.empty() ? Date{} : index_.day(index_.size() - 1).date);
}

std::optional<std::size_t> StationEditor::find(const Date& date) const { return index_.find(date); }

bool StationEditor::storedTwice(const Date& date) const { return index_.storedTwice(date); }

void StationEditor::replace(std::size_t index, std::string line) { replaced_[index] = std::move(line); }

void StationEditor::append(std::string_view line, const Date& date) {
  appended_ += line;
  expected_ = nextExpectedDate(date);
}

void StationEditor::prepend(std::string_view line) { prepended_ += line; }

StationEditor::~StationEditor() {
  if (fd_ >= 0) ::close(fd_);
}

std::string StationEditor::storedBytes(std::size_t index) const {
  const DayExtent extent = index_.extent(index);
  std::string bytes(extent.end - extent.begin, '\0');
  if (!readAt(fd_, bytes, static_cast<off_t>(extent.begin))) return {};
  return bytes;
}

void StationEditor::keepFirst(std::size_t count) {
  if (count >= 1 && count < kept_) kept_ = count;
}

bool StationEditor::cutOffDamage(std::size_t count) {
  if (!damaged() || count < 1 || count > index_.size()) return false;
  kept_ = count;
  damageCut_ = true;
  status_ = {};
  return true;
}

store::WriteResult StationEditor::commit(std::string& backupPath) {
  backupPath.clear();
  if (!status_.ok) return status_;
  if (index_.error() != 0) return store::named(lock_.path(), store::failed(store::systemProblem(index_.error())));
  auto fill = [&](store::FileReplacement& file) -> store::WriteResult {
    if (!prepended_.empty())
      if (store::WriteResult written = file.write(prepended_); !written.ok) return written;
    // The days kept, each a whole line with its line end: stretches of days not replaced
    // are copied from the old file as they are, a block at a time.
    std::size_t from = 0;  // the first day of the stretch not yet copied
    auto copyStretch = [&](std::size_t to) -> store::WriteResult {
      if (from >= to) return {};
      const std::size_t start = index_.extent(from).begin;
      return file.copyOldRange(start, index_.extent(to - 1).end - start);
    };
    for (std::size_t i = 0; i < kept_; ++i) {
      auto replacement = replaced_.find(i);
      if (replacement == replaced_.end()) continue;
      if (store::WriteResult copied = copyStretch(i); !copied.ok) return copied;
      from = i + 1;
      if (store::WriteResult written = file.write(replacement->second); !written.ok) return written;
    }
    if (store::WriteResult copied = copyStretch(kept_); !copied.ok) return copied;
    if (!appended_.empty())
      if (store::WriteResult written = file.write(appended_); !written.ok) return written;
    if (kept_ == index_.size() && !index_.empty() && !damageCut_)  // the end mark stays behind the days
      return file.copyOldRange(index_.extent(index_.size() - 1).end, file.oldSize());
    if (index_.empty() && !damageCut_) return file.copyOld(file.oldSize());  // an empty file keeps what it held
    return {};
  };
  // A read of the index that failed while the new file was filled gave wrong places: the
  // fill fails, and the file stays as it was.
  auto checkedFill = [&](store::FileReplacement& file) -> store::WriteResult {
    store::WriteResult filled = fill(file);
    if (filled.ok && index_.error() != 0) return store::failed(store::systemProblem(index_.error()));
    return filled;
  };
  return store::named(lock_.path(), store::replaceKeepingBackup(lock_, checkedFill, backupPath));
}

}  // namespace records
