// Writing, sealing, removing and acting on the journal note of an append in place.
#include "store/append_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "store/checksum.h"

namespace store {

namespace {

// The header: a mark, seven numbers of 8 bytes and four checksums of 4, little-endian.
constexpr std::string_view kMark = "SOLANTA-APPEND-1";
constexpr std::size_t kHeaderSize = 16 + 7 * 8 + 4 * 4;
// The bytes before the cut that the note vouches for too: a file put back by a copy of
// the same length is then not taken for the one appended to.
constexpr off_t kKeptBeforeCut = 4096;
// A run of the overwritten bytes is a byte (below 0xFF) and its count; 0xFF and a count
// start as many bytes taken as they are.
constexpr unsigned char kLiteral = 0xFF;
constexpr std::uint64_t kShortestRun = 16;
constexpr std::size_t kRecordHead = 9;

struct Header {
  NotedFile file;
  std::uint64_t overwrittenLength = 0;
  std::uint64_t runsLength = 0;
  std::uint64_t newLength = 0;
  std::uint32_t runsSum = 0;
  std::uint32_t newSum = 0;
  std::uint32_t beforeCutSum = 0;
};

void put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::uint64_t get(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return value;
}

std::string encode(const Header& h) {
  std::string out(kMark);
  for (std::uint64_t value : {static_cast<std::uint64_t>(h.file.device), static_cast<std::uint64_t>(h.file.inode),
                              static_cast<std::uint64_t>(h.file.size), static_cast<std::uint64_t>(h.file.cut),
                              h.overwrittenLength, h.runsLength, h.newLength})
    put(out, value, 8);
  put(out, h.runsSum, 4);
  put(out, h.newSum, 4);
  put(out, h.beforeCutSum, 4);
  put(out, crc32(out), 4);
  return out;
}

bool decode(std::string_view in, Header& h) {
  if (in.size() != kHeaderSize || in.substr(0, kMark.size()) != kMark) return false;
  if (crc32(in.substr(0, kHeaderSize - 4)) != get(in, kHeaderSize - 4, 4)) return false;
  std::size_t at = kMark.size();
  auto next = [&](int bytes) {
    std::uint64_t value = get(in, at, bytes);
    at += static_cast<std::size_t>(bytes);
    return value;
  };
  h.file.device = static_cast<dev_t>(next(8));
  h.file.inode = static_cast<ino_t>(next(8));
  h.file.size = static_cast<off_t>(next(8));
  h.file.cut = static_cast<off_t>(next(8));
  h.overwrittenLength = next(8);
  h.runsLength = next(8);
  h.newLength = next(8);
  h.runsSum = static_cast<std::uint32_t>(next(4));
  h.newSum = static_cast<std::uint32_t>(next(4));
  h.beforeCutSum = static_cast<std::uint32_t>(next(4));
  return h.file.cut >= 0 && h.file.cut <= h.file.size &&
         h.overwrittenLength == static_cast<std::uint64_t>(h.file.size - h.file.cut);
}

// Reads `length` bytes of `fd` from `offset` a block at a time; false when a read fails or
// `use` says stop.
bool forEachBlock(int fd, off_t offset, std::uint64_t length, const std::function<bool(std::string_view)>& use) {
  std::unique_ptr<char[]> block(new char[file_io::kBlockSize]);
  for (std::uint64_t done = 0; done < length;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(file_io::kBlockSize, length - done));
    if (!file_io::readAllAt(fd, block.get(), want, offset + static_cast<off_t>(done))) return false;
    if (!use(std::string_view(block.get(), want))) return false;
    done += want;
  }
  return true;
}

// The checksum of the bytes of the file just before the cut; false when they cannot be read.
bool sumBeforeCut(int fd, off_t cut, std::uint32_t& sum) {
  const off_t from = cut > kKeptBeforeCut ? cut - kKeptBeforeCut : 0;
  sum = 0;
  return forEachBlock(fd, from, static_cast<std::uint64_t>(cut - from), [&](std::string_view b) {
    sum = crc32(b, sum);
    return true;
  });
}

// The overwritten bytes the runs of a note stand for, a piece at a time.
bool forEachOverwrittenPiece(int note, std::uint64_t runsLength, const std::function<bool(std::string_view)>& use) {
  std::string head(kRecordHead, '\0');
  std::string piece;
  for (std::uint64_t at = 0; at < runsLength;) {
    if (runsLength - at < kRecordHead ||
        !file_io::readAllAt(note, head.data(), kRecordHead, static_cast<off_t>(kHeaderSize + at)))
      return false;
    const unsigned char tag = static_cast<unsigned char>(head[0]);
    std::uint64_t count = get(head, 1, 8);
    at += kRecordHead;
    if (tag == kLiteral) {
      if (count > runsLength - at) return false;
      if (!forEachBlock(note, static_cast<off_t>(kHeaderSize + at), count, use)) return false;
      at += count;
      continue;
    }
    while (count > 0) {
      piece.assign(static_cast<std::size_t>(std::min<std::uint64_t>(count, file_io::kBlockSize)),
                   static_cast<char>(tag));
      if (!use(piece)) return false;
      count -= piece.size();
    }
  }
  return true;
}

// Turns bytes into runs and taken-as-they-are stretches, written through `emit`.
class RunWriter {
 public:
  explicit RunWriter(std::function<void(std::string_view)> emit) : emit_(std::move(emit)) {}
  void add(std::string_view bytes) {
    for (char c : bytes) {
      if (count_ > 0 && c == byte_) {
        ++count_;
        continue;
      }
      closeRun();
      byte_ = c;
      count_ = 1;
    }
  }
  void finish() {
    closeRun();
    flushLiteral();
  }

 private:
  void closeRun() {
    if (count_ >= kShortestRun && static_cast<unsigned char>(byte_) != kLiteral) {
      flushLiteral();
      std::string record(1, byte_);
      put(record, count_, 8);
      emit_(record);
    } else {
      literal_.append(static_cast<std::size_t>(count_), byte_);
      if (literal_.size() >= file_io::kBlockSize) flushLiteral();
    }
    count_ = 0;
  }
  void flushLiteral() {
    if (literal_.empty()) return;
    std::string record(1, static_cast<char>(kLiteral));
    put(record, literal_.size(), 8);
    emit_(record + literal_);
    literal_.clear();
  }

  std::function<void(std::string_view)> emit_;
  char byte_ = 0;
  std::uint64_t count_ = 0;
  std::string literal_;
};

bool allNul(std::string_view bytes) {
  return bytes.empty() || (bytes.front() == '\0' && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0);
}

// Puts the file back: cut to where the append began, the bytes it wrote over (the file's
// blank end) given back. NUL bytes are never written back: the file is lengthened over them
// instead, which leaves a hole that takes no disk, so a gigabyte of sparse NUL bytes behind
// the last day comes back as it was, without filling the disk the undo is there to save.
WriteResult putFileBack(int file, int note, const Header& h) {
  WriteResult result = file_io::truncateBack(file, h.file.cut);
  off_t at = h.file.cut;
  if (result.ok &&
      !forEachOverwrittenPiece(note, h.runsLength,
                               [&](std::string_view piece) {
                                 if (!allNul(piece)) result = file_io::writeBackAt(file, piece, at);
                                 at += static_cast<off_t>(piece.size());
                                 return result.ok;
                               }) &&
      result.ok)
    result = failed(systemProblem(errno, FileAccess::read));
  if (result.ok && at > h.file.cut) result = file_io::truncateBack(file, at);  // a NUL end, as a hole
  if (result.ok) result = file_io::syncBack(file);
  return result;
}

// True when the file holds from `offset` on exactly the bytes `expected` gives, and then ends.
bool holdsExactly(int file, off_t offset, off_t fileSize, std::uint64_t length,
                  const std::function<bool(const std::function<bool(std::string_view)>&)>& expected) {
  if (fileSize - offset < 0 || static_cast<std::uint64_t>(fileSize - offset) != length) return false;
  std::string got;
  off_t at = offset;
  return expected([&](std::string_view piece) {
    got.resize(piece.size());
    if (!file_io::readAllAt(file, got.data(), got.size(), at)) return false;
    at += static_cast<off_t>(piece.size());
    return got == piece;
  });
}

}  // namespace

AppendNote::AppendNote(const FilePlace& place, mode_t mode)
    : path_(place.sibling(appendNoteName(place.base))), directory_(place.directory) {
  ::unlink(path_.c_str());  // one that the lock's holder found no use for
  fd_ = file_io::openForWrite(path_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    const int error = errno;
    status_ = failed(error == ENOENT ? systemProblem(error) : directoryProblem(error, directory_));
    removed_ = true;
    return;
  }
  if (::fchmod(fd_, mode & 0666) != 0) status_ = file_io::failure(errno);
  writes_.offset = static_cast<off_t>(kHeaderSize);
}

AppendNote::~AppendNote() {
  if (fd_ >= 0) ::close(fd_);
  if (!removed_) ::unlink(path_.c_str());
}

WriteResult AppendNote::saveOverwritten(int fd, off_t from, off_t to) {
  if (!status_.ok) return status_;
  RunWriter runs([&](std::string_view record) {
    runsLength_ += record.size();
    runsSum_ = crc32(record, runsSum_);
    writes_.add(fd_, record, status_);
  });
  if (!forEachBlock(fd, from, static_cast<std::uint64_t>(to - from),
                    [&](std::string_view block) {
                      runs.add(block);
                      return status_.ok;
                    }) &&
      status_.ok)
    status_ = failed(systemProblem(errno, FileAccess::read));
  runs.finish();
  return status_;
}

WriteResult AppendNote::add(std::string_view bytes) {
  if (!status_.ok) return status_;
  newLength_ += bytes.size();
  newSum_ = crc32(bytes, newSum_);
  writes_.add(fd_, bytes, status_);
  return status_;
}

WriteResult AppendNote::seal(int fd, const NotedFile& file) {
  file_ = file;
  writes_.flush(fd_, status_);
  Header h{file, static_cast<std::uint64_t>(file.size - file.cut), runsLength_, newLength_, runsSum_, newSum_, 0};
  if (status_.ok && !sumBeforeCut(fd, file.cut, h.beforeCutSum))
    status_ = failed(systemProblem(errno, FileAccess::read));
  if (status_.ok) status_ = file_io::syncFile(fd_);  // the body on disk before the header that vouches for it
  if (status_.ok) status_ = file_io::writeAllAt(fd_, encode(h), 0);
  if (status_.ok) status_ = file_io::syncFile(fd_);
  if (status_.ok) file_io::syncDirectory(directory_);
  return status_;
}

WriteResult AppendNote::copyNewBytesTo(int fd) {
  if (!status_.ok) return status_;
  status_ = file_io::copyBytes(fd_, static_cast<off_t>(newLength_), fd, file_.cut,
                               static_cast<off_t>(kHeaderSize + runsLength_));
  return status_;
}

WriteResult AppendNote::remove() {
  if (!status_.ok) return status_;
  status_ = file_io::removeFile(path_);
  if (!status_.ok) return status_;
  removed_ = true;
  file_io::syncDirectory(directory_);
  return status_;
}

WriteResult AppendNote::putBack(int fd) {
  Header h{file_, static_cast<std::uint64_t>(file_.size - file_.cut), runsLength_, newLength_, runsSum_, newSum_, 0};
  WriteResult result = putFileBack(fd, fd_, h);
  // The file is as it was: a note left behind (its removal failed) must not be mistaken for
  // an append that still needs undoing, so its header is made invalid.
  if (result.ok && !removed_) file_io::writeBackAt(fd_, std::string(kHeaderSize, '\0'), 0);
  return result;
}

namespace {

// How a sealed note stands to the file as it is now.
enum class Fit {
  notSealed,  // no valid header, or a body that does not match it: stopped before it was sealed
  untouched,  // the file holds what it held before: the append stopped before it changed it
  changed,    // the file holds before the cut what it held, and behind it the first new bytes
  differs,    // anything else: not this append's file (a copy put back, days stored otherwise)
};

// Judges the note (open as `note`) against the file (open as `file`); `h` receives the header.
Fit judgeNote(int note, int file, Header& h) {
  std::string head(kHeaderSize, '\0');
  struct stat noteStat;
  if (::fstat(note, &noteStat) != 0 || !S_ISREG(noteStat.st_mode) ||
      !file_io::readAllAt(note, head.data(), head.size(), 0) || !decode(head, h))
    return Fit::notSealed;
  std::uint32_t runsSum = 0, newSum = 0;
  const off_t newStart = static_cast<off_t>(kHeaderSize + h.runsLength);
  const bool whole = static_cast<std::uint64_t>(noteStat.st_size) == kHeaderSize + h.runsLength + h.newLength &&
                     forEachBlock(note, static_cast<off_t>(kHeaderSize), h.runsLength,
                                  [&](std::string_view b) {
                                    runsSum = crc32(b, runsSum);
                                    return true;
                                  }) &&
                     forEachBlock(note, newStart, h.newLength,
                                  [&](std::string_view b) {
                                    newSum = crc32(b, newSum);
                                    return true;
                                  }) &&
                     runsSum == h.runsSum && newSum == h.newSum;
  struct stat st;
  std::uint32_t beforeCut = 0;
  if (!whole || file < 0 || ::fstat(file, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != h.file.device ||
      st.st_ino != h.file.inode || st.st_size < h.file.cut || !sumBeforeCut(file, h.file.cut, beforeCut) ||
      beforeCut != h.beforeCutSum)
    return Fit::differs;
  const std::uint64_t behindCut = static_cast<std::uint64_t>(st.st_size - h.file.cut);
  auto newPrefix = [&](const std::function<bool(std::string_view)>& use) {
    return forEachBlock(note, newStart, behindCut, use);
  };
  auto overwritten = [&](const std::function<bool(std::string_view)>& use) {
    return forEachOverwrittenPiece(note, h.runsLength, use);
  };
  if (st.st_size == h.file.size && holdsExactly(file, h.file.cut, st.st_size, h.overwrittenLength, overwritten))
    return Fit::untouched;
  if (behindCut <= h.newLength && holdsExactly(file, h.file.cut, st.st_size, behindCut, newPrefix))
    return Fit::changed;
  return Fit::differs;
}

}  // namespace

LeftoverAppend undoUnfinishedAppend(const FilePlace& place, const std::string& target, int* openError) {
  const std::string path = place.sibling(appendNoteName(place.base));
  int note = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (note < 0) {
    if (openError != nullptr) *openError = errno;
    return errno == ENOENT ? LeftoverAppend::none : LeftoverAppend::notCleared;
  }
  LeftoverAppend found = LeftoverAppend::none;
  int file = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  Header h;
  switch (judgeNote(note, file, h)) {
    case Fit::notSealed:  // the file is untouched
    case Fit::untouched: break;
    case Fit::differs: found = LeftoverAppend::leftAlone; break;
    case Fit::changed:
      found = putFileBack(file, note, h).ok ? LeftoverAppend::undone : LeftoverAppend::notCleared;
      break;
  }
  if (file >= 0) ::close(file);
  ::close(note);
  if (found == LeftoverAppend::notCleared) return found;  // the next writer tries again
  ::unlink(path.c_str());
  file_io::syncDirectory(place.directory);
  return found;
}

CommittedPart committedPartOf(const std::string& target, int fd) {
  const FilePlace place = placeOf(target);
  const std::string path = place.sibling(appendNoteName(place.base));
  CommittedPart part;
  int note = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (note < 0) {
    if (errno == ENOENT) return part;
    part.found = NoteFound::unreadable;
    part.systemError = errno;
    part.noteName = appendNoteName(place.base);
    return part;
  }
  Header h;
  switch (judgeNote(note, fd, h)) {
    case Fit::notSealed:
    case Fit::untouched: part.found = NoteFound::nothingWritten; break;
    case Fit::differs: part.found = NoteFound::doesNotFit; break;
    case Fit::changed:
      part.found = NoteFound::uncommitted;
      part.length = h.file.cut;
      break;
  }
  ::close(note);
  return part;
}

}  // namespace store
