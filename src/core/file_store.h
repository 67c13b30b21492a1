// The one layer every file write goes through: whole lines or whole files, or nothing.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Outcome of a write. The reason (CP850, empty on success) names the cause, such as
// "No space left on device"; callers put the file name in front.
struct WriteResult {
  bool ok = true;
  std::string reason;
};

// Appends one line to an existing regular file. The file is not created: a file removed
// since the caller saw it is reported, not started afresh with a single line. A file whose
// last character is not a line end first gets CR LF, and an end mark (Ctrl-Z characters at
// its end, with blanks or line ends among or behind them) is replaced, so the new line is
// always readable as a line of its own. The data is synced to
// disk; on any failure the file is cut back to its previous bytes.
WriteResult appendWholeLine(const std::string& path, std::string_view line);

// Appends whole lines to an existing regular file in one step: the file's old bytes with
// the new lines behind them (a missing last line end supplied and an end mark of Ctrl-Z
// characters replaced, as appendWholeLine does) replace the file atomically, so that even a
// killed process or a lost machine leaves the old file or the complete new one. The file
// is not created. Meant for many lines at once (an import); a line written by another
// program between the read and the replacement would be lost, as with any whole-file save.
WriteResult appendLinesAtomically(const std::string& path, std::string_view lines);

// Writes the bytes to a temporary file in the same directory, syncs it and renames it over
// the path; the old file stays untouched until the rename, and the temporary file is
// removed on failure. An existing file keeps its permissions; a symbolic link keeps
// pointing where it did and its target is replaced.
WriteResult replaceFileAtomically(const std::string& path, std::string_view bytes);

// Creates the file with these bytes, replacing an existing one ("Inicia Arquivo"); the
// replacement is atomic as above.
WriteResult createFile(const std::string& path, std::string_view bytes);

// Failures the tests make the layer pretend to meet.
enum class WriteFault {
  None,
  NoSpace,       // a write stops half way with ENOSPC
  NoPermission,  // opening or creating the file fails with EACCES
  ShortWrite,    // a write stores only half and then makes no more progress
  FileRemoved,   // the file disappears just before it is opened
  SyncFailure,   // fsync fails with EIO
};

// Every write meets this fault until it is set back to None. For tests only.
void setWriteFaultForTesting(WriteFault fault);

}  // namespace core
