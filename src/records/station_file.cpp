// Station file names, lines, listing and writes.
#include "records/station_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>

#include <array>
#include <filesystem>

#include "store/backed_up_replacement.h"
#include "store/file_io.h"
#include "store/print_file.h"
#include "store/side_files.h"
#include "store/station_lock.h"
#include "numbers/value_form.h"

namespace records {

namespace {

bool endsInAgm(const char* name) {
  std::string_view text(name);
  if (text.size() < 4) return false;
  std::string_view tail = text.substr(text.size() - 4);
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return tail[0] == '.' && lower(tail[1]) == 'a' && lower(tail[2]) == 'g' && lower(tail[3]) == 'm';
}

bool isRegularFile(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st;
  std::string path = directory + "/" + entry.d_name;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The values a line may leave missing ("NA"): all but the date.
constexpr RecordFields kMayBeMissing = kAllRecordFields & ~kDateFields;

}  // namespace

bool fileExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st;
  return store::file_io::lookAt(path, st) == 0;
}

store::Problem entryLookFailure(const std::string& path) {
  struct stat st;
  if (path.empty() || store::file_io::lookAt(path, st) == 0 || errno == ENOENT) return {};
  return store::about(path, store::systemProblem(errno, store::FileAccess::read));
}

store::Problem notAStationFileReason(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return store::about(path, store::fileKindProblem(st.st_mode));
}

bool nameFitsFileSystem(const std::string& path) {
  // ".~" and "~" around a backup number of up to five digits.
  constexpr std::size_t kBackupRoom = 8;
  if (path.size() + kBackupRoom >= PATH_MAX) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string directory = start == 0 ? "." : path.substr(0, start);
    long longest = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    const std::size_t room = slash == path.size() ? kBackupRoom : 0;
    if (slash - start + room > static_cast<std::size_t>(longest)) return false;
    start = slash + 1;
  }
  return true;
}

LocationName checkLocationName(const std::string& path) {
  if (path.empty()) return LocationName::plain;
  if (path.find('/') != std::string::npos || path == ".agm" || path == "." || path == "..")
    return LocationName::notPlain;
  return nameFitsFileSystem(path) ? LocationName::plain : LocationName::tooLong;
}

bool isSiteConfigFile(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path path = name;
  const fs::path configPath = "Config.agm";
  std::error_code error;
  if (fs::equivalent(path, configPath, error)) return true;  // also hard and symbolic links
  // Neither may exist yet: compare the absolute paths with "..", "." and links resolved.
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) return false;
  return canonical == fs::weakly_canonical(fs::absolute(configPath, error), error) && !error;
}

ProgramFile programFileOf(const std::string& path) {
  for (const std::string& named : {path, store::writeTarget(path)}) {
    const std::string base = store::placeOf(named).base;
    if (endsInAgm(base.c_str())) return ProgramFile::stationFile;
    if (base == store::kPrintFileName) return ProgramFile::printFile;
    if (store::isSideOrBackupName(base)) return base.front() == '.' ? ProgramFile::sideFile : ProgramFile::backup;
  }
  return ProgramFile::none;
}

std::vector<std::string> listStationFileNames(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (endsInAgm(entry->d_name) && isRegularFile(directory, *entry))
      names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

std::optional<std::string> formatStationLine(const DailyRecord& record) {
  // Each value and the space behind it; CR LF takes the place of the last space.
  std::string line(kStationLineWidth + 2, ' ');
  char* field = line.data();
  const std::array<double, kDailyRecordFields> all = values(record);
  for (std::size_t i = 0; i < kDailyRecordFields; ++i) {
    const double value = all[i];
    if (isMissing(value) && kRecordFields[i].kind != FieldKind::date) {
      numbers::kMissingValueForm.copy(field, numbers::kValueFormWidth);
    } else {
      if (!numbers::isStorable(value)) return std::nullopt;
      numbers::writeValue17(value, field);
    }
    field += numbers::kValueFormWidth + 1;
  }
  line[kStationLineWidth] = '\r';
  line[kStationLineWidth + 1] = '\n';
  return line;
}

bool readStoredStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed) {
  // The record's nineteen reals lie in file order without gaps, so the line's values are
  // its bytes.
  static_assert(sizeof(DailyRecord) == kDailyRecordFields * sizeof(double));
  static_assert(offsetof(DailyRecord, etoHargreaves) == (kDailyRecordFields - 1) * sizeof(double));
  double read[kDailyRecordFields];
  if (!reader.readStoredLine(needed, kMayBeMissing, read)) return false;
  std::memcpy(&record, read, sizeof read);
  return true;
}

// A day is one whole line: its nineteen values, then the line end, nothing else. A line of
// fewer values (which would take the rest from the next line), of more, or a last line
// without its line end is damage, reported at that line; a file at its end before the
// first value still reads as a record of zeros (the screens' rule for an empty file).
bool readStationLineByValues(NumberReader& reader, DailyRecord& record) {
  DailyRecord read;
  const std::array<double*, kDailyRecordFields> readFields = fields(read);
  const long numbersBefore = reader.numbersRead();
  long line = 0;
  // The date is always there; a reading or a derived value may be "NA".
  for (std::size_t i = 0; i < kDailyRecordFields; ++i) {
    const bool taken = kRecordFields[i].kind == FieldKind::date ? reader.readValue(*readFields[i])
                                                                : reader.readValueOrMissing(*readFields[i]);
    if (!taken) return false;
    const long numbersTaken = reader.numbersRead() - numbersBefore;
    if (i == 0) {
      if (numbersTaken == 0) break;  // the end of the file: no line at all
      line = reader.line();
    } else if (reader.line() != line || numbersTaken != static_cast<long>(i) + 1) {
      store::Problem tooShort(store::ProblemKind::lineTooShort);
      tooShort.count = static_cast<long>(i);
      reader.failLine(line, tooShort);
      return false;
    }
  }
  const NumberReader::LineRest rest = reader.skipLineNoting();
  if (reader.failed()) return false;
  if (line != 0 && rest.text) {
    reader.failLine(line, store::Problem(store::ProblemKind::lineTooLong));
    return false;
  }
  if (line != 0 && !rest.ended) {
    reader.failLine(line, store::Problem(store::ProblemKind::lineWithoutEnd));
    return false;
  }
  record = read;
  return true;
}

bool readStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed) {
  return readStoredStationLine(reader, record, needed) || readStationLineByValues(reader, record);
}

// The date of a whole day: the line is read and judged as readStationLine does.
bool readLineDate(NumberReader& reader, double& day, double& month, double& year) {
  DailyRecord read;
  if (!readStationLine(reader, read, kDateFields)) return false;
  day = read.day;
  month = read.month;
  year = read.year;
  return true;
}

store::WriteResult createStationFile(const std::string& path, const DailyRecord& record, std::string* backupPath,
                                     ExistingFile existing) {
  std::optional<std::string> line = formatStationLine(record);
  if (!line) return store::named(path, store::failed(store::ProblemKind::unstorable));
  store::StationLock lock(path);
  if (!lock.held()) return store::named(path, lock.failure());
  struct stat st;
  if (existing == ExistingFile::refuse) {
    if (store::file_io::lookAt(lock.path(), st) == 0)
      return store::named(path, store::failed(store::ProblemKind::startedMeanwhile));
    if (errno != ENOENT)  // no answer: the file may well be there
      return store::named(path, store::failed(store::systemProblem(errno, store::FileAccess::read)));
  }
  std::string backup;
  store::WriteResult written = store::replaceKeepingBackup(
      lock, [&](store::FileReplacement& file) { return file.write(*line); }, backup);
  if (backupPath != nullptr) *backupPath = backup;
  return store::named(path, written);
}

}  // namespace records
