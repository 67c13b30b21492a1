// Writes, reads, copies, syncs, cuts, removals and renames that report their failure as a problem.
#include "store/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace store {

namespace {

WriteFault currentFault = WriteFault::None;
std::function<void(StoreStep)> stepHook;

void step(StoreStep kind) {
  if (stepHook) stepHook(kind);
}

// The one write loop: at `offset`, or at the file's position when it is negative. A pretended
// fault acts only when `faulted`.
WriteResult writeAll(int fd, std::string_view bytes, off_t offset, bool faulted) {
  // A file-size limit (ulimit -f) is then a failed write (EFBIG), undone like a full disk,
  // and not a kill in the middle of a write: set once, before the program's first byte.
  static const bool sizeSignalIgnored = (::signal(SIGXFSZ, SIG_IGN), true);
  (void)sizeSignalIgnored;
  std::size_t done = 0;
  bool faultMet = false;
  const WriteFault fault = faulted ? currentFault : WriteFault::None;
  while (done < bytes.size()) {
    std::size_t want = bytes.size() - done;
    if (fault == WriteFault::NoSpace || fault == WriteFault::ShortWrite) {
      if (faultMet) {
        if (fault == WriteFault::NoSpace) return file_io::failure(ENOSPC);
        want = 0;  // no more progress
      } else {
        want = (want + 1) / 2;
        faultMet = true;
      }
    }
    const char* from = bytes.data() + done;
    ssize_t written = want == 0    ? 0
                      : offset < 0 ? ::write(fd, from, want)
                                   : ::pwrite(fd, from, want, offset + static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      return file_io::failure(errno);
    }
    if (written == 0) return file_io::failure(ProblemKind::incompleteWrite);
    done += static_cast<std::size_t>(written);
  }
  return {};
}

}  // namespace

void setWriteFaultForTesting(WriteFault fault) { currentFault = fault; }

void setStepHookForTesting(std::function<void(StoreStep)> hook) { stepHook = std::move(hook); }

namespace file_io {

WriteFault activeFault() { return currentFault; }

WriteResult failure(int error) { return failed(systemProblem(error)); }

WriteResult failure(ProblemKind kind) { return failed(kind); }

WriteResult writeAllAt(int fd, std::string_view bytes, off_t offset) {
  step(StoreStep::write);
  return writeAll(fd, bytes, offset, true);
}

WriteResult writeAllTo(int fd, std::string_view bytes) {
  step(StoreStep::write);
  return writeAll(fd, bytes, -1, true);
}

WriteResult writeBackAt(int fd, std::string_view bytes, off_t offset) { return writeAll(fd, bytes, offset, false); }

WriteResult truncateBack(int fd, off_t length) { return ::ftruncate(fd, length) == 0 ? WriteResult{} : failure(errno); }

WriteResult syncBack(int fd) { return ::fsync(fd) == 0 ? WriteResult{} : failure(errno); }

bool readAllAt(int fd, char* buffer, std::size_t length, off_t offset) {
  std::size_t done = 0;
  while (done < length) {
    ssize_t got = ::pread(fd, buffer + done, length - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = EIO;  // a file that shrank under us
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

WriteResult copyBytes(int from, off_t length, int to, off_t toOffset, off_t fromOffset) {
  std::unique_ptr<char[]> block(new char[kBlockSize]);
  for (off_t done = 0; done < length;) {
    std::size_t want = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(kBlockSize), length - done));
    if (!readAllAt(from, block.get(), want, fromOffset + done)) return failed(systemProblem(errno, FileAccess::read));
    if (WriteResult written = writeAllAt(to, std::string_view(block.get(), want), toOffset + done); !written.ok)
      return written;
    done += static_cast<off_t>(want);
  }
  return {};
}

void GatheredWrites::add(int fd, std::string_view bytes, WriteResult& status) {
  if (!status.ok) return;
  pending += bytes;
  if (pending.size() >= kBlockSize) flush(fd, status);
}

void GatheredWrites::flush(int fd, WriteResult& status) {
  if (!status.ok || pending.empty()) return;
  status = writeAllAt(fd, pending, offset);
  offset += static_cast<off_t>(pending.size());
  pending.clear();
#if defined(__linux__)
  // Only a start, never waited for, and no promise: a failure shows in the sync.
  constexpr off_t kWriteBackChunk = off_t{1} << 20;
  if (status.ok && offset - writeBackFrom >= kWriteBackChunk) {
    ::sync_file_range(fd, writeBackFrom, offset - writeBackFrom, SYNC_FILE_RANGE_WRITE);
    writeBackFrom = offset;
  }
#endif
}

WriteResult syncFile(int fd) {
  step(StoreStep::sync);
  if (currentFault == WriteFault::SyncFailure) return failure(EIO);
  if (::fsync(fd) != 0) return failure(errno);
  return {};
}

WriteResult truncateFile(int fd, off_t length) {
  step(StoreStep::truncate);
  return ::ftruncate(fd, length) == 0 ? WriteResult{} : failure(errno);
}

WriteResult removeFile(const std::string& path) {
  step(StoreStep::remove);
  if (currentFault == WriteFault::RemoveFailure) return failure(EIO);
  return ::unlink(path.c_str()) == 0 ? WriteResult{} : failure(errno);
}

WriteResult renameFile(const std::string& from, const std::string& to) {
  step(StoreStep::rename);
  return ::rename(from.c_str(), to.c_str()) == 0 ? WriteResult{} : failure(errno);
}

bool renameNoReplace(const std::string& from, const std::string& to) {
  step(StoreStep::rename);
  int taken = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (taken != 0 && (errno == EINVAL || errno == ENOSYS)) {  // no such rename here: a link does the same
    taken = ::link(from.c_str(), to.c_str());
    if (taken == 0) ::unlink(from.c_str());
  }
  return taken == 0;
}

int openForWrite(const std::string& path, int flags, mode_t mode) {
  if (currentFault == WriteFault::FileRemoved) ::unlink(path.c_str());
  if (currentFault == WriteFault::NoPermission) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

int lookAt(const std::string& path, struct stat& st) {
  if (currentFault == WriteFault::LookFailure) {
    errno = EIO;
    return -1;
  }
  return ::lstat(path.c_str(), &st);
}

void syncDirectory(const std::string& directory) {
  step(StoreStep::syncDirectory);
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the change is made either way
  ::close(fd);
}

}  // namespace file_io
}  // namespace store
