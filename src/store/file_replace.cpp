// Replacing a file by a synced temporary file and a rename.
#include "store/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_io.h"

namespace store {

namespace {

using file_io::failure;

mode_t modeForNewFile(const struct stat* old) {
  if (old != nullptr) return old->st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(const StationLock& lock) : target_(lock.target()) {
  if (!lock.held()) {
    status_ = lock.failure();
    return;
  }
  const FilePlace& place = lock.place();
  directory_ = place.directory;
  if (file_io::activeFault() == WriteFault::FileRemoved) ::unlink(target_.c_str());

  // The old file: it must be a regular file the user may write, as for an append.
  struct stat old;
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists) {
    if (Problem kind = fileKindProblem(old.st_mode); kind.any()) {
      status_ = failed(kind);
      return;
    }
    if ((old.st_mode & S_IWUSR) == 0) {  // set read-only by its owner: not even root replaces it
      status_ = failure(EACCES);
      return;
    }
    oldFd_ = file_io::openForWrite(target_, O_WRONLY | O_NONBLOCK);  // proves the permission only
    if (oldFd_ >= 0) {
      ::close(oldFd_);
      oldFd_ = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (oldFd_ < 0) {
      status_ = failure(errno);
      return;
    }
    oldSize_ = static_cast<std::uint64_t>(old.st_size);
  } else if (errno != ENOENT) {
    status_ = failure(errno);
    return;
  }

  temporary_ = place.sibling(temporaryFileName(place.base, ::getpid()));
  ::unlink(temporary_.c_str());  // one of an earlier process that had this number
  fd_ = file_io::openForWrite(temporary_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    const int error = errno;
    status_ = failed(error == ENOENT ? systemProblem(error) : directoryProblem(error, directory_));
    return;
  }
  // The new file is the old one's: same owner and group, then the same mode (a change of
  // owner may clear it). Another user's file whose owner cannot be kept is not replaced; a
  // group the user is no member of cannot be kept and is the only thing that may change.
  if (exists && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
    if (old.st_uid != ::geteuid()) {
      status_ = failure(EPERM);
      return;
    }
  }
  if (::fchmod(fd_, modeForNewFile(exists ? &old : nullptr)) != 0) status_ = failure(errno);
}

FileReplacement::~FileReplacement() {
  if (oldFd_ >= 0) ::close(oldFd_);
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

WriteResult FileReplacement::write(std::string_view bytes) {
  writes_.add(fd_, bytes, status_);
  return status_;
}

WriteResult FileReplacement::copyOld(std::uint64_t length) {
  writes_.flush(fd_, status_);
  if (!status_.ok) return status_;
  if (length > oldSize_) length = oldSize_;
  status_ = file_io::copyBytes(oldFd_, static_cast<off_t>(length), fd_, writes_.offset);
  writes_.offset += static_cast<off_t>(length);
  return status_;
}

WriteResult FileReplacement::copyOldRange(std::uint64_t offset, std::uint64_t length) {
  writes_.flush(fd_, status_);
  if (!status_.ok) return status_;
  if (offset > oldSize_) offset = oldSize_;
  if (length > oldSize_ - offset) length = oldSize_ - offset;
  status_ = file_io::copyBytes(oldFd_, static_cast<off_t>(length), fd_, writes_.offset, static_cast<off_t>(offset));
  writes_.offset += static_cast<off_t>(length);
  return status_;
}

WriteResult FileReplacement::commit() {
  writes_.flush(fd_, status_);
  if (!status_.ok) return status_;
  status_ = file_io::syncFile(fd_);
  if (::close(fd_) != 0 && status_.ok) status_ = failure(errno);
  fd_ = -1;
  if (status_.ok) status_ = file_io::renameFile(temporary_, target_);  // the commit point
  if (!status_.ok) return status_;
  committed_ = true;
  file_io::syncDirectory(directory_);
  return status_;
}

WriteResult replaceFileStreaming(const StationLock& lock, const ReplacementFill& fill) {
  FileReplacement replacement(lock);
  if (!replacement.status().ok) return replacement.status();
  if (WriteResult filled = fill(replacement); !filled.ok) return filled;
  return replacement.commit();
}

WriteResult replaceFile(const StationLock& lock, std::string_view bytes) {
  return replaceFileStreaming(lock, [&](FileReplacement& file) { return file.write(bytes); });
}

}  // namespace store
