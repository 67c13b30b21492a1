// The system calls under the file store, with the test faults acting on them. Every byte
// the program writes goes through writeAllAt or writeAllTo, and every sync, cut, removal and
// rename through the functions below, so that the fault tests reach all of them.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "store/write_fault.h"
#include "store/write_result.h"

namespace store::file_io {

inline constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

WriteFault activeFault();

WriteResult failure(int error);
WriteResult failure(ProblemKind kind);

// Writes all bytes at the offset.
WriteResult writeAllAt(int fd, std::string_view bytes, off_t offset);
// Writes all bytes at the file's current position (a pipe, a device, the print file).
WriteResult writeAllTo(int fd, std::string_view bytes);
// Putting a file back as it was after a failure: the same writes, but they meet no pretended
// fault (a test's full disk must not keep the old bytes from coming back) and no step hook.
WriteResult writeBackAt(int fd, std::string_view bytes, off_t offset);
WriteResult truncateBack(int fd, off_t length);
WriteResult syncBack(int fd);

// Fills the buffer from the offset; false (errno set, EIO for a file that shrank) otherwise.
bool readAllAt(int fd, char* buffer, std::size_t length, off_t offset);
// Copies `length` bytes from `from` (from `fromOffset`) to `to` at `toOffset`, a block at a time.
WriteResult copyBytes(int from, off_t length, int to, off_t toOffset, off_t fromOffset = 0);
WriteResult syncFile(int fd);
WriteResult truncateFile(int fd, off_t length);
WriteResult removeFile(const std::string& path);
WriteResult renameFile(const std::string& from, const std::string& to);
// Gives `from` the name `to` unless that name is taken; false with errno (EEXIST) otherwise.
bool renameNoReplace(const std::string& from, const std::string& to);
// open(2) for a write; NoPermission and FileRemoved act here.
int openForWrite(const std::string& path, int flags, mode_t mode = 0);
// lstat(2) of a file a writer is about to start or replace; LookFailure acts here. Only
// ENOENT in errno means there is no such file: any other failure is no answer at all.
int lookAt(const std::string& path, struct stat& st);
// Best effort: the change it makes lasting is done either way.
void syncDirectory(const std::string& directory);

// Bytes gathered and written a block at a time at a running offset of an open file.
struct GatheredWrites {
  off_t offset = 0;
  std::string pending;
  off_t writeBackFrom = 0;  // the bytes from here on are not yet handed to the disk

  // Adds the bytes, writing what is gathered once a block is full. Nothing is done once
  // `status` holds a failure; a failure of the write goes there. Every few megabytes the
  // system is asked to start writing them to the disk, so that the sync that commits a long
  // file has little left to wait for (it still syncs everything).
  void add(int fd, std::string_view bytes, WriteResult& status);
  // Writes what is gathered.
  void flush(int fd, WriteResult& status);
};

}  // namespace store::file_io
