// Writes, reads, copies and syncs that report their failure as a problem.
#include "store/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace store {

namespace {
WriteFault currentFault = WriteFault::None;
}

void setWriteFaultForTesting(WriteFault fault) { currentFault = fault; }

namespace file_io {

WriteFault activeFault() { return currentFault; }

WriteResult failure(int error) { return failed(systemProblem(error)); }

WriteResult failure(ProblemKind kind) { return failed(kind); }

WriteResult writeAllAt(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  bool faultMet = false;
  while (done < bytes.size()) {
    std::size_t want = bytes.size() - done;
    if (currentFault == WriteFault::NoSpace || currentFault == WriteFault::ShortWrite) {
      if (faultMet) {
        if (currentFault == WriteFault::NoSpace) return failure(ENOSPC);
        want = 0;  // no more progress
      } else {
        want = (want + 1) / 2;
        faultMet = true;
      }
    }
    ssize_t written = want == 0 ? 0 : ::pwrite(fd, bytes.data() + done, want, offset + static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      return failure(errno);
    }
    if (written == 0) return failure(ProblemKind::incompleteWrite);
    done += static_cast<std::size_t>(written);
  }
  return {};
}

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

WriteResult copyBytes(int from, off_t length, int to, off_t toOffset) {
  std::unique_ptr<char[]> block(new char[kBlockSize]);
  for (off_t done = 0; done < length;) {
    std::size_t want = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(kBlockSize), length - done));
    if (!readAllAt(from, block.get(), want, done)) return failed(systemProblem(errno, FileAccess::read));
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
}

WriteResult syncFile(int fd) {
  if (currentFault == WriteFault::SyncFailure) return failure(EIO);
  if (::fsync(fd) != 0) return failure(errno);
  return {};
}

int openForWrite(const std::string& path, int flags, mode_t mode) {
  if (currentFault == WriteFault::FileRemoved) ::unlink(path.c_str());
  if (currentFault == WriteFault::NoPermission) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

void syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done either way
  ::close(fd);
}

}  // namespace file_io
}  // namespace store
