// Opening files for the number reader, refusing anything but regular files.
#include "records/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/station_lock.h"

namespace records {

// Each failed step records a status and a reason and returns, leaving `reader_` empty. A
// descriptor already open by then is closed by the destructor.
InputFile::InputFile(const std::string& path, ReadLock lock) : path_(path) {
  // O_NONBLOCK: a pipe of this name must not hang the program waiting for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    openStatus_ = errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
    openReason_ = store::systemProblem(errno, store::FileAccess::read);
    return;
  }
  // Asks the open descriptor, not the path, so the kind checked is that of the very file that will
  // be read, even if the name is given to another file meanwhile.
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
  // Comes after the kind check, so the lock is tried only on a file of an accepted kind.
  if (lock == ReadLock::shared && !store::lockForReading(fd_)) {
    openStatus_ = FileStatus::Unreadable;
    openReason_ = store::Problem(store::ProblemKind::lockBusy);
    return;
  }
  identity_ = {static_cast<unsigned long long>(st.st_dev),
               static_cast<unsigned long long>(st.st_ino),
               static_cast<long long>(st.st_size),
               static_cast<long long>(st.st_mtim.tv_sec),
               st.st_mtim.tv_nsec,
               static_cast<long long>(st.st_ctim.tv_sec),
               st.st_ctim.tv_nsec};
  // Made last: a reader exists only when every check has passed, which is what isOpen() reports.
  reader_.emplace(fd_);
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
