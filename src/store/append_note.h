// The note an append in place keeps beside the file (".NAME.solanta-append"), from which the
// next writer undoes an append that was stopped half way.
//
// The note is a journal of the append. It holds the file's identity (device, inode) and its
// size before, where the new bytes start (`cut`: blank lines, NUL bytes and an end mark from
// there on are written over), those overwritten bytes as runs (a long run of NUL bytes takes
// a few bytes of the note, not its length) and every new byte. Its fixed header, written
// last, holds the lengths and checksums of all of it. The note is written whole and synced
// before the first byte of the file changes; then the file is changed and synced; removing
// the note (and syncing the directory) is the commit. Before it, the next holder of the lock
// puts the file back; after it, nothing undoes the append.
//
// The next writer undoes only the append its note describes: the file must still be the one
// noted (same device and inode), hold before the cut the bytes it held (their checksum) and
// behind the cut exactly the first new bytes of the note, or be unchanged. A file that differs (a copy put back meanwhile, days stored through
// another name of the same file) is left alone, and the lock says so.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "store/file_io.h"
#include "store/side_files.h"
#include "store/write_result.h"

namespace store {

// The file an append writes to, as it was before.
struct NotedFile {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  off_t cut = 0;  // where the new bytes start
};

class AppendNote {
 public:
  // Creates the note, empty, beside the file, with the file's permissions (so that whoever
  // may read the file may read its note). A note that cannot be made is a failure: without
  // it a stopped append could not be undone.
  AppendNote(const FilePlace& place, mode_t mode);
  // Removes the note if it is still there.
  ~AppendNote();
  AppendNote(const AppendNote&) = delete;
  AppendNote& operator=(const AppendNote&) = delete;

  const WriteResult& status() const { return status_; }
  // Notes the bytes of `fd` from `from` to `to`, which the append writes over. Once, first.
  WriteResult saveOverwritten(int fd, off_t from, off_t to);
  // Adds new bytes to the note.
  WriteResult add(std::string_view bytes);
  // Writes the header for `file` (open as `fd`) and syncs the note and its directory: from
  // now on the note can put the file back.
  WriteResult seal(int fd, const NotedFile& file);
  // Writes the new bytes into `fd` at the cut.
  WriteResult copyNewBytesTo(int fd);
  // The commit: the note removed, the directory synced.
  WriteResult remove();
  // Puts `fd` back as the note describes it and syncs it; NUL bytes come back as a hole.
  // Meets no pretended fault.
  WriteResult putBack(int fd);

 private:
  std::string path_;
  std::string directory_;
  int fd_ = -1;
  bool removed_ = false;
  NotedFile file_;
  std::uint64_t runsLength_ = 0;  // bytes of the runs of overwritten bytes in the note
  std::uint64_t newLength_ = 0;
  std::uint32_t runsSum_ = 0;
  std::uint32_t newSum_ = 0;
  file_io::GatheredWrites writes_;
  WriteResult status_;
};

// What the holder of a lock found of an earlier append.
enum class LeftoverAppend {
  none,        // no note, or one of an append that had not yet changed the file
  undone,      // a stopped append, taken back
  leftAlone,   // a note that does not fit the file as it is now: the file was not touched
  notCleared,  // a note this user may not read, or an undo that failed: it stays, and
               // nothing may be written until it is cleared
};

// For the lock holder: undoes the append a note left behind, if it is its append, and
// removes the note (unless notCleared). `openError` receives errno when the note was there
// but could not be opened (EACCES, or EMFILE: no descriptor left).
LeftoverAppend undoUnfinishedAppend(const FilePlace& place, const std::string& target, int* openError = nullptr);

// What a reader finds of an append a killed writer left.
enum class NoteFound {
  none,            // no note
  nothingWritten,  // a note of an append that had not yet changed the file
  uncommitted,     // the file holds behind `length` bytes that were never committed
  doesNotFit,      // a note that does not fit the file as it is: the next writer leaves the file alone
  unreadable,      // a note this user cannot open (`systemError`)
};
struct CommittedPart {
  NoteFound found = NoteFound::none;
  off_t length = 0;  // uncommitted: the file as committed ends here (what stood behind was blank)
  int systemError = 0;
  std::string noteName;  // unreadable: the note's name
};

// For a reader holding the shared lock of `fd`, the file `target` (a link resolved): the
// part of it that was committed. Whatever the next writer undoes, the reader does not see:
// the bytes the append overwrote were blanks and an end mark, which hold no day, so the
// file up to the cut reads as the file did before the append began.
CommittedPart committedPartOf(const std::string& target, int fd);

}  // namespace store
