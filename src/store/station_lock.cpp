// Taking and letting go of a file's write lock, and clearing what a killed writer left.
#include "store/station_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <thread>

#include "store/append_note.h"

namespace store {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

std::chrono::milliseconds waitForTesting{0};

// Takes the flock, polling until the deadline. False with errno EWOULDBLOCK when it stayed taken.
bool lockUntil(int fd, std::chrono::steady_clock::time_point deadline, int kind = LOCK_EX) {
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// True when the name still leads to the open file (it was not removed or replaced meanwhile).
bool nameLeadsTo(int fd, const std::string& path, bool followLinks) {
  struct stat held, named;
  if (::fstat(fd, &held) != 0) return false;
  if ((followLinks ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named)) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

WriteResult lockFailure(int error) {
  return failed(error == EWOULDBLOCK ? Problem(ProblemKind::lockBusy) : systemProblem(error));
}

}  // namespace

std::string writeTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

void setLockWaitForTesting(std::chrono::milliseconds wait) { waitForTesting = wait; }

void clearLeftoversOf(const std::string& path) {
  // A writer makes its lock file before anything else and removes it last, so without one no
  // writer was killed half way, and nothing is touched: a start of the program that only
  // reads writes nothing to the directory.
  const FilePlace place = placeOf(writeTarget(path));
  struct stat st;
  if (::lstat(place.sibling(lockFileName(place.base)).c_str(), &st) != 0 && errno == ENOENT) return;
  // Taking the lock clears them; letting it go removes the lock file. No wait: a writer at
  // work now clears its own.
  StationLock lock(path, std::chrono::milliseconds{0});
}

bool lockForReading(int fd) {
  const std::chrono::milliseconds wait = waitForTesting.count() > 0 ? waitForTesting : kLockWait;
  return lockUntil(fd, std::chrono::steady_clock::now() + wait, LOCK_SH);
}

StationLock::StationLock(const std::string& path)
    : StationLock(path, waitForTesting.count() > 0 ? waitForTesting : kLockWait) {}

StationLock::StationLock(const std::string& path, std::chrono::milliseconds wait)
    : path_(path), target_(writeTarget(path)), place_(placeOf(target_)) {
  // Only regular files are written through the lock: nothing is ever made beside a device.
  struct stat st;
  if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    failure_ = failed(fileKindProblem(st.st_mode));
    return;
  }
  if (!lockSideFile(std::chrono::steady_clock::now() + wait)) return;
  removeStaleTemporaries(place_);
  int noteError = 0;
  leftover_ = undoUnfinishedAppend(place_, target_, &noteError);
  if (leftover_ == LeftoverAppend::notCleared) {
    // A note this user may not read, or an undo that failed, is the note's problem; no
    // descriptor or memory left to open it is the system's.
    Problem stuck(ProblemKind::appendNoteStuck);
    stuck.token = appendNoteName(place_.base);
    const bool systemsFault = noteError != 0 && noteError != EACCES && noteError != EPERM;
    failure_ = failed(systemsFault ? systemProblem(noteError, FileAccess::read) : stuck);
    release();
  }
}

StationLock::~StationLock() { release(); }

void StationLock::release() {
  if (targetFd_ >= 0) ::close(targetFd_);
  targetFd_ = -1;
  if (fd_ < 0) return;
  if (!lockPath_.empty()) ::unlink(lockPath_.c_str());  // while still held: see the header
  ::close(fd_);
  fd_ = -1;
  lockPath_.clear();
}

bool StationLock::lockSideFile(std::chrono::steady_clock::time_point deadline) {
  const std::string lockPath = place_.sibling(lockFileName(place_.base));
  for (;;) {
    int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int error = errno;
      struct stat st;
      if ((error == EACCES || error == EPERM || error == EROFS) && ::stat(target_.c_str(), &st) == 0)
        return lockTargetItself(deadline);
      failure_ = failed(error == ENOENT ? systemProblem(error) : directoryProblem(error, place_.directory));
      return false;
    }
    switch (holdOpenFile(fd, lockPath, false, deadline)) {
      case Hold::held: lockPath_ = lockPath; return alsoLockTarget(deadline);
      case Hold::failed: return false;
      case Hold::gone: break;  // the writer before removed it while we waited: take the new one
    }
  }
}

bool StationLock::lockTargetItself(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    int fd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      failure_ = lockFailure(errno);
      return false;
    }
    if (Hold hold = holdOpenFile(fd, target_, true, deadline); hold != Hold::gone) return hold == Hold::held;
  }
}

bool StationLock::alsoLockTarget(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    int fd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;  // no file yet, or one nobody else can lock either
    if (!lockUntil(fd, deadline)) {
      failure_ = lockFailure(errno);
      ::close(fd);
      ::unlink(lockPath_.c_str());  // while still held: see the header
      ::close(fd_);
      fd_ = -1;
      lockPath_.clear();
      return false;
    }
    if (nameLeadsTo(fd, target_, true)) {
      targetFd_ = fd;
      return true;
    }
    ::close(fd);  // replaced meanwhile: lock the file that stands there now
  }
}

StationLock::Hold StationLock::holdOpenFile(int fd, const std::string& path, bool followLinks,
                                            std::chrono::steady_clock::time_point deadline) {
  if (!lockUntil(fd, deadline)) {
    failure_ = lockFailure(errno);
    ::close(fd);
    return Hold::failed;
  }
  if (!nameLeadsTo(fd, path, followLinks)) {
    ::close(fd);
    return Hold::gone;
  }
  fd_ = fd;
  return Hold::held;
}

}  // namespace store
