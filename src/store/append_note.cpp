// Writing, removing and acting on the note of an append in place.
#include "store/append_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace store {

namespace {

constexpr const char* kNoteMark = "solanta-append";

bool writeAll(int fd, const std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::string header(const AppendNote& note) {
  char text[160];
  std::snprintf(text, sizeof text, "%s %llu %llu %lld %lld %zu\n", kNoteMark,
                static_cast<unsigned long long>(note.device), static_cast<unsigned long long>(note.inode),
                static_cast<long long>(note.size), static_cast<long long>(note.cut), note.replaced.size());
  return text;
}

// The note of the file, or false when there is none or it was never written whole (the
// append it belongs to had then not started).
bool readNote(const std::string& path, AppendNote& note) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  std::string bytes;
  char block[4096];
  ssize_t got;
  while ((got = ::read(fd, block, sizeof block)) > 0 && bytes.size() < (1u << 24)) bytes.append(block, got);
  ::close(fd);
  unsigned long long device = 0, inode = 0;
  long long size = 0, cut = 0;
  std::size_t replaced = 0;
  int used = 0;
  if (std::sscanf(bytes.c_str(), "solanta-append %llu %llu %lld %lld %zu\n%n", &device, &inode, &size, &cut,
                  &replaced, &used) != 5 || used <= 0)
    return false;
  if (bytes.size() != static_cast<std::size_t>(used) + replaced || cut < 0 || cut > size) return false;
  note = {static_cast<dev_t>(device), static_cast<ino_t>(inode), static_cast<off_t>(size),
          static_cast<off_t>(cut), bytes.substr(static_cast<std::size_t>(used))};
  return true;
}

}  // namespace

bool writeAppendNote(const FilePlace& place, const AppendNote& note) {
  const std::string path = place.sibling(appendNoteName(place.base));
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, header(note) + note.replaced, 0) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) ::unlink(path.c_str());
  return ok;
}

void removeAppendNote(const FilePlace& place) { ::unlink(place.sibling(appendNoteName(place.base)).c_str()); }

void putBack(int fd, const AppendNote& note) {
  if (::ftruncate(fd, note.cut) == 0) writeAll(fd, note.replaced, note.cut);
  ::fsync(fd);
}

void undoUnfinishedAppend(const FilePlace& place, const std::string& target) {
  const std::string path = place.sibling(appendNoteName(place.base));
  AppendNote note;
  if (readNote(path, note)) {
    int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == note.device &&
        st.st_ino == note.inode && st.st_size >= note.cut)
      putBack(fd, note);
    if (fd >= 0) ::close(fd);
  }
  ::unlink(path.c_str());
}

}  // namespace store
