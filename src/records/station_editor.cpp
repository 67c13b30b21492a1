// Rewriting a station file with stored days replaced, dropped or added, under its lock.
#include "records/station_editor.h"

#include "store/backed_up_replacement.h"
#include "records/date.h"
#include "records/input_file.h"
#include "records/number_reader.h"
#include "records/station_file.h"

namespace records {

namespace {

std::array<double, 3> key(const Date& date) { return {date.year, date.month, date.day}; }

bool endsLine(std::string_view bytes) {
  return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

}  // namespace

StationEditor::StationEditor(const std::string& path) : lock_(path) {
  if (!lock_.held()) {
    status_ = store::named(lock_.path(), lock_.failure());
    return;
  }
  readFile();
}

// Every day as the readers take it: the date of its first three values, and its bytes up
// to and with the line end behind its nineteenth value. What follows the last line that holds a number (blanks, an end
// mark) belongs to no day.
void StationEditor::readFile() {
  InputFile file(lock_.path());
  if (!file.readAll(bytes_)) {
    status_ = store::failed(file.reason());
    return;
  }
  NumberReader reader(bytes_);
  while (!reader.onlySeparatorsRemain()) {
    const std::size_t begin = extents_.empty() ? 0 : extents_.back().end;  // blank lines go with the day after them
    StoredDay day;
    day.line = reader.line();
    // A day is its nineteen values, as every reader takes it, even over more than one line.
    DailyRecord record{};
    if (!readStationLine(reader, record, kDateFields)) break;
    day.date = {record.day, record.month, record.year};
    extents_.push_back({begin, reader.offset()});
    auto [at, added] = byDate_.emplace(key(day.date), days_.size());
    if (!added) at->second = kStoredTwice;
    days_.push_back(day);
  }
  if (reader.failed()) {
    status_ = store::failed(store::about(lock_.path(), reader.error()));
    return;
  }
  kept_ = days_.size();
  expected_ = nextExpectedDate(days_.empty() ? Date{} : days_.back().date);
}

std::optional<std::size_t> StationEditor::find(const Date& date) const {
  auto at = byDate_.find(key(date));
  if (at == byDate_.end() || at->second == kStoredTwice) return std::nullopt;
  return at->second;
}

bool StationEditor::storedTwice(const Date& date) const {
  auto at = byDate_.find(key(date));
  return at != byDate_.end() && at->second == kStoredTwice;
}

void StationEditor::replace(std::size_t index, std::string line) { replaced_[index] = std::move(line); }

void StationEditor::append(std::string_view line, const Date& date) {
  appended_ += line;
  expected_ = nextExpectedDate(date);
}

void StationEditor::prepend(std::string_view line) { prepended_ += line; }

std::string_view StationEditor::storedBytes(std::size_t index) const {
  return std::string_view(bytes_).substr(extents_[index].begin, extents_[index].end - extents_[index].begin);
}

void StationEditor::keepFirst(std::size_t count) {
  if (count >= 1 && count < kept_) kept_ = count;
}

store::WriteResult StationEditor::commit(std::string& backupPath) {
  backupPath.clear();
  if (!status_.ok) return status_;
  auto fill = [&](store::FileReplacement& file) -> store::WriteResult {
    if (!prepended_.empty())
      if (store::WriteResult written = file.write(prepended_); !written.ok) return written;
    std::string_view last;  // the bytes written last, for the line end before appended days
    for (std::size_t i = 0; i < kept_; ++i) {
      auto replacement = replaced_.find(i);
      last = replacement != replaced_.end()
                 ? std::string_view(replacement->second)
                 : std::string_view(bytes_).substr(extents_[i].begin, extents_[i].end - extents_[i].begin);
      if (store::WriteResult written = file.write(last); !written.ok) return written;
    }
    if (!appended_.empty()) {
      if (!last.empty() && !endsLine(last))
        if (store::WriteResult written = file.write("\r\n"); !written.ok) return written;
      if (store::WriteResult written = file.write(appended_); !written.ok) return written;
    }
    if (kept_ == days_.size() && !extents_.empty())  // the end mark stays behind the days
      return file.write(std::string_view(bytes_).substr(extents_.back().end));
    if (extents_.empty()) return file.write(bytes_);  // an empty file keeps what it held
    return {};
  };
  return store::named(lock_.path(), store::replaceKeepingBackup(lock_, fill, backupPath));
}

}  // namespace records
