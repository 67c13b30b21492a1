// A file replaced as a whole, atomically: readers see the old file or the complete new one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/file_io.h"
#include "store/station_lock.h"
#include "store/write_result.h"

namespace store {

// The new contents go to a temporary file beside the file (".NAME.solanta-tmp.PID", see
// side_files.h), which is synced and renamed over it. A symbolic link keeps pointing where it
// did and its target is replaced; an existing file keeps its permissions. Memory does not
// grow with the file: bytes are written a block at a time, and the old contents can be
// copied over in blocks.
//
// Refused, with the file untouched: an existing file that is not a regular file (a
// directory, a pipe, a device), one the user may not write (EACCES, as an append would
// meet), and a directory where the temporary file cannot be made (the problem names the
// directory). Until commit() nothing is visible; the temporary file is
// removed on failure and when the object goes, and one left by a killed writer is removed
// by the next holder of the lock.
class FileReplacement {
 public:
  explicit FileReplacement(const StationLock& lock);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Ok while the replacement can go on; else the first failure.
  const WriteResult& status() const { return status_; }
  // Size of the file being replaced (0 when there is none yet).
  std::uint64_t oldSize() const { return oldSize_; }

  WriteResult write(std::string_view bytes);
  // Copies the first `length` bytes (at most oldSize()) of the file being replaced.
  WriteResult copyOld(std::uint64_t length);
  // Copies `length` bytes from `offset` of the file being replaced (clipped to its size).
  WriteResult copyOldRange(std::uint64_t offset, std::uint64_t length);
  // Syncs the new contents and renames them over the file.
  WriteResult commit();

 private:
  std::string target_;
  std::string directory_;
  std::string temporary_;
  int fd_ = -1;     // the temporary file
  int oldFd_ = -1;  // the file being replaced, for copyOld
  std::uint64_t oldSize_ = 0;
  file_io::GatheredWrites writes_;
  bool committed_ = false;
  WriteResult status_;
};

// Fills a replacement and commits it; the fill's first failure stops it.
using ReplacementFill = std::function<WriteResult(FileReplacement&)>;
WriteResult replaceFileStreaming(const StationLock& lock, const ReplacementFill& fill);

// The file's new contents at once.
WriteResult replaceFile(const StationLock& lock, std::string_view bytes);

}  // namespace store
