// The hidden files the program keeps beside a file it writes: its lock, temporary files,
// the note of an unfinished append, and numbered backups.
//
// All but the backups start with "." and the file's own name and end in a mark no other
// program uses (".solanta-lock", ".solanta-tmp.PID", ".solanta-bak.PID", ".solanta-append"), so that clearing
// them away never touches a file of someone else. A name too long to take the mark is cut
// and completed by a hash of the whole name.
#pragma once

#include <string>
#include <sys/types.h>

namespace store {

// A file's directory and its name in it.
struct FilePlace {
  std::string directory;  // "." for a bare name
  std::string base;

  // A name in the same directory, as a path ("x.agm" stays bare, "dados/x.agm" keeps "dados/").
  std::string sibling(const std::string& name) const;
};

FilePlace placeOf(const std::string& path);

std::string lockFileName(const std::string& base);
std::string temporaryFileName(const std::string& base, pid_t pid);
// Where a numbered backup is copied before it takes its number, so that a killed copy
// never stands under a backup's name.
std::string backupTemporaryFileName(const std::string& base, pid_t pid);
// True for a temporary file (or backup copy in progress) of `base` made by any process of this program.
bool isTemporaryFileName(const std::string& entry, const std::string& base);
std::string appendNoteName(const std::string& base);
// True for a name this program keeps beside a file it writes (a lock, a temporary file, an
// append note, of any file) or a numbered backup ("X.~3~"): never an output to write over.
bool isSideOrBackupName(const std::string& entry);
// "Fazenda.agm.~3~" for 3; the number of such a name, or 0 for any other name.
std::string numberedBackupName(const std::string& base, unsigned number);
unsigned numberedBackupNumber(const std::string& entry, const std::string& base);

}  // namespace store

namespace store {

// Removes every temporary file of the place's file. Only for the holder of its lock: any
// such file then belongs to a writer that was killed.
void removeStaleTemporaries(const FilePlace& place);

}  // namespace store
