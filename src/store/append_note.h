// The note an append in place keeps beside the file while it writes, so that the next
// writer can take back the bytes of an append that was killed half way.
//
// The note (".NAME.solanta-append") is written and synced before the first new byte and
// removed once the new bytes are synced. A note found by the holder of the file's lock
// therefore belongs to a writer that died: the file is cut back to the size the note gives
// and the end mark the append had replaced is put back. A file that is no longer the one
// appended to (another inode), or that is shorter than where the append began, is left alone.
#pragma once

#include <sys/types.h>

#include <string>

#include "store/side_files.h"

namespace store {

struct AppendNote {
  dev_t device = 0;  // the file appended to
  ino_t inode = 0;
  off_t size = 0;        // its size before the append
  off_t cut = 0;         // where the new bytes start: an old end mark is written over from here
  std::string replaced;  // the bytes from cut to size
};

// Writes and syncs the note; false when it could not (the append then goes on without one).
bool writeAppendNote(const FilePlace& place, const AppendNote& note);
void removeAppendNote(const FilePlace& place);

// Puts the open file back to what the note describes and syncs it. Meets no pretended fault.
void putBack(int fd, const AppendNote& note);

// For the lock holder: undoes the append a note left behind, then removes the note.
void undoUnfinishedAppend(const FilePlace& place, const std::string& target);

}  // namespace store
