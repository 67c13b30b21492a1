// Opening files for the number reader, refusing anything but regular files.
#include "records/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "store/station_lock.h"

namespace records {

InputFile::InputFile(const std::string& path, ReadLock lock) : path_(path) {
  // O_NONBLOCK: a pipe of this name must not hang the program waiting for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    openStatus_ = errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
    openReason_ = store::systemProblem(errno, store::FileAccess::read);
    return;
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    openStatus_ = FileStatus::Unreadable;
    openReason_ = store::systemProblem(errno, store::FileAccess::read);
    return;
  }
  if (store::Problem kind = store::fileKindProblem(st.st_mode); kind.any()) {
    openStatus_ = FileStatus::Unreadable;
    openReason_ = kind;
    return;
  }
  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
  if (lock == ReadLock::shared) {
    if (!store::lockForReading(fd_)) {
      // Busy is a writer at work; anything else (ENOLCK on a network disk) is the system's.
      openStatus_ = FileStatus::Unreadable;
      openReason_ = errno == EWOULDBLOCK ? store::Problem(store::ProblemKind::lockBusy)
                                         : store::systemProblem(errno, store::FileAccess::read);
      return;
    }
    // Under the shared lock no writer is at work: the file as it is now, and a note beside
    // it is one a killed writer left.
    if (::fstat(fd_, &st) != 0) {
      openStatus_ = FileStatus::Unreadable;
      openReason_ = store::systemProblem(errno, store::FileAccess::read);
      return;
    }
    const store::CommittedPart committed = store::committedPartOf(store::writeTarget(path), fd_);
    appendNote_ = committed.found;
    if (committed.found == store::NoteFound::unreadable) {
      openStatus_ = FileStatus::Unreadable;
      if (committed.systemError == EACCES || committed.systemError == EPERM) {
        openReason_ = store::Problem(store::ProblemKind::appendNoteStuck);
        openReason_.token = committed.noteName;
      } else {
        openReason_ = store::systemProblem(committed.systemError, store::FileAccess::read);
      }
      return;
    }
    if (committed.found == store::NoteFound::uncommitted) limit = static_cast<std::uint64_t>(committed.length);
  }
  identity_ = {static_cast<unsigned long long>(st.st_dev),
               static_cast<unsigned long long>(st.st_ino),
               static_cast<long long>(st.st_size),
               static_cast<long long>(st.st_mtim.tv_sec),
               st.st_mtim.tv_nsec,
               static_cast<long long>(st.st_ctim.tv_sec),
               st.st_ctim.tv_nsec};
  reader_.emplace(fd_, limit);
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

FileStatus InputFile::status() const {
  // Without a reader the outcome of opening stands; with one, the status follows the reader and
  // can change from Ok as reading goes on.
  if (!reader_) return openStatus_;
  switch (reader_->problem()) {
    case ReadProblem::None: return FileStatus::Ok;
    case ReadProblem::BadNumber: return FileStatus::Damaged;
    case ReadProblem::ReadError: return FileStatus::Unreadable;
  }
  return FileStatus::Unreadable;
}

store::Problem InputFile::reason() const {
  const store::Problem& problem = reader_ ? reader_->error() : openReason_;
  // The path is added only to a real problem, so an Ok file gives an empty one.
  return problem.any() ? store::about(path_, problem) : store::Problem();
}

}  // namespace records
