// A file opened for reading numbers: opened by path, closed when the object goes.
#pragma once

#include <optional>
#include <string>

#include "records/number_reader.h"
#include "store/append_note.h"
#include "store/problem.h"

namespace records {

// How reading a whole file went.
enum class FileStatus {
  Ok,
  Missing,     // no entry of that name
  Unreadable,  // exists but cannot be opened or read (a directory, no permission, I/O error)
  Damaged,     // holds a token that is not a number
};

// Whether a reader holds the file's shared lock while it reads (store/station_lock.h): a
// reader does; a writer reading the file it holds the lock of does not (it would wait for itself).
enum class ReadLock { shared, none };

// What tells one state of a file from another without reading it: the file (device and
// inode), its size and the times of its last change to data and to its entry.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  long long changedSeconds = 0;
  long changedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

class InputFile {
 public:
  // The path as the file system takes it. Only regular files are read: a
  // directory or a device is Unreadable, and opening never waits on a pipe. With
  // ReadLock::shared a file a writer keeps locked for the whole wait is Unreadable, with
  // the lock's problem (lockBusy); and what a writer killed half way through an append
  // added is not read (see appendNote()).
  explicit InputFile(const std::string& path, ReadLock lock = ReadLock::none);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Ok (so far), Missing, Unreadable or Damaged, taking the reader's failures into account.
  FileStatus status() const;
  // Why the file could not be opened or read, naming the file by its path; none while Ok.
  store::Problem reason() const;
  // The reader of the open file; only when the file opened (status() was Ok after opening).
  NumberReader& reader() { return *reader_; }
  bool isOpen() const { return reader_.has_value(); }
  // The path it was opened by.
  const std::string& path() const { return path_; }
  // The open file as it was when opened.
  const FileIdentity& identity() const { return identity_; }
  // What a reader holding the shared lock found of an append a killed writer left: when it
  // is `uncommitted`, the reader reads the file only as far as it was committed.
  store::NoteFound appendNote() const { return appendNote_; }

 private:
  std::string path_;
  int fd_ = -1;
  FileStatus openStatus_ = FileStatus::Ok;
  store::Problem openReason_;

  std::optional<NumberReader> reader_;
  FileIdentity identity_;
  store::NoteFound appendNote_ = store::NoteFound::none;
};

}  // namespace records
