// The advisory lock every writer of a station file (or Config.agm, or any file the program
// replaces) holds around its read-check-write.
//
// The lock is an flock on a hidden file beside the file, ".NAME.solanta-lock", not on the
// file itself: a file replaced by rename is a new file, so a lock on the old one would no
// longer keep anyone out, and a file that does not exist yet (Inicia Arquivo, the first
// import) could not be locked at all. The holder removes the lock file when it lets go;
// a taker checks, once it holds the lock, that the name still leads to the file it locked,
// and starts again when not, so the removal never lets two writers in.
//
// In a directory the user may not write, no lock file can be made; the file itself is then
// locked (the writes themselves are refused there: an append needs its note beside the file
// and a replacement its temporary file). So that such a holder and one who may write the
// directory keep each other out, the holder of the lock file locks the existing file itself
// as well; readers take a shared lock on the file itself (station_scan.h), so they see it
// before or after a write, never during one.
//
// Holding the lock means no other writer of this program is at work on the file, so the
// lock also clears away what a killed writer left: its temporary files, and the lines of an
// append it did not finish (see append_note.h).
//
//   store::StationLock lock(station.path());           // records/station_name.h
//   if (!lock.held()) return lock.failure();        // busy for kLockWait, or no lock possible
//   ... read the last date again, check, write through the file store with `lock` ...
#pragma once

#include <chrono>
#include <string>

#include "store/append_note.h"
#include "store/side_files.h"
#include "store/write_result.h"

namespace store {

// How long a writer waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// The file a write to the path lands on: the target of a symbolic link, else the path.
std::string writeTarget(const std::string& path);

// Clears what a killed writer of the file left (its lock file, its temporary files, an
// unfinished append), unless another writer holds the lock right now; for the program's
// start, so that a killed save of Config.agm leaves nothing behind for long. Without the lock
// file a killed writer leaves, it touches nothing.
void clearLeftoversOf(const std::string& path);

// A reader's hold on a file: a shared lock on its open descriptor, kept until that is
// closed, so the reader sees the file before or after a write, never during one. It waits
// for a writer as a writer waits (kLockWait); false when the writer kept the file that long
// (errno EWOULDBLOCK) or the system gave no lock (errno says why: ENOLCK).
bool lockForReading(int fd);

// Every later lock taken without a wait of its own waits this long instead of kLockWait
// (zero: kLockWait again). For tests only.
void setLockWaitForTesting(std::chrono::milliseconds wait);

class StationLock {
 public:
  // The path in file system form. Waits up to kLockWait while another writer holds the lock.
  explicit StationLock(const std::string& path);
  // The same with a wait of its own.
  StationLock(const std::string& path, std::chrono::milliseconds wait);
  ~StationLock();
  StationLock(const StationLock&) = delete;
  StationLock& operator=(const StationLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held: lockBusy, an existing file that is not a regular one
  // (fileKindProblem: only regular files are written under a lock), or why no lock file
  // could be made. The problem names no file.
  const WriteResult& failure() const { return failure_; }

  // The file as named.
  const std::string& path() const { return path_; }
  // Where writes land: the file a symbolic link leads to, else the path.
  const std::string& target() const { return target_; }
  const FilePlace& place() const { return place_; }
  // What the lock found of an append a killed writer left: leftAlone when its note did not
  // fit the file as it is (the file was not touched; a caller may warn).
  LeftoverAppend leftover() const { return leftover_; }

 private:
  void release();
  bool lockSideFile(std::chrono::steady_clock::time_point deadline);
  bool lockTargetItself(std::chrono::steady_clock::time_point deadline);
  // The file itself, besides the lock file (when it exists and can be opened); false when it
  // stayed locked by a writer without a lock file until the deadline.
  bool alsoLockTarget(std::chrono::steady_clock::time_point deadline);
  // Locks the open file by the deadline and keeps it when `path` still leads to it; gone
  // when the name was removed or replaced meanwhile (the file is then closed, as on failure).
  enum class Hold { held, gone, failed };
  Hold holdOpenFile(int fd, const std::string& path, bool followLinks, std::chrono::steady_clock::time_point deadline);

  std::string path_;
  std::string target_;
  FilePlace place_;
  std::string lockPath_;  // empty when the file itself is locked
  int fd_ = -1;
  int targetFd_ = -1;  // the file itself, locked besides the lock file
  LeftoverAppend leftover_ = LeftoverAppend::none;
  WriteResult failure_;
};

}  // namespace store
