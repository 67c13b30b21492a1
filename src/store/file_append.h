// Lines added in place at the end of an existing station file: all of them or none.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "store/append_note.h"
#include "store/file_io.h"
#include "store/station_lock.h"
#include "store/write_result.h"

namespace store {

// Where the new lines go: right behind the last line, so that blank lines, NUL bytes and
// an end mark (Ctrl-Z characters, with blanks or line ends among or behind them) at the end
// of the file are written over; a last line without a line end first gets CR LF. Every new
// line is thus readable as a line of its own. A file with text behind a Ctrl-Z is refused:
// readers would never see the new lines.
//
// The file is never created (one removed since the caller saw it is reported), must be a
// regular file and writable, also by its owner (a file set read-only is refused even to
// root). The new bytes go first into the append's note (see append_note.h), a block at a
// time, so memory does not grow with the number of lines; a note that cannot be made
// beside the file refuses the append. commit() is the one commit point: the note sealed,
// the file changed and synced, the note removed. Before it returns ok nothing is kept; a
// failure on the way, or the object going without commit(), puts the file back, and a
// process killed half way leaves a note from which the next holder of the lock does.
//
//   store::FileAppend append(lock);
//   for (...) if (store::WriteResult r = append.write(line); !r.ok) return r;
//   return append.commit();
class FileAppend {
 public:
  explicit FileAppend(const StationLock& lock);
  ~FileAppend();
  FileAppend(const FileAppend&) = delete;
  FileAppend& operator=(const FileAppend&) = delete;

  // Ok while the append can go on; else the first failure.
  const WriteResult& status() const { return status_; }
  // Adds bytes (whole lines with their CR LF).
  WriteResult write(std::string_view lines);
  // Writes the lines into the file and syncs them: once it returns ok they are part of it.
  WriteResult commit();

 private:
  FilePlace place_;
  int fd_ = -1;
  NotedFile before_;  // the file as it was
  std::optional<AppendNote> note_;
  bool touched_ = false;  // the file itself has been changed
  bool committed_ = false;
  WriteResult status_;
};

// One line (CR LF ended) appended as above, synced.
WriteResult appendWholeLine(const StationLock& lock, std::string_view line);

}  // namespace store
