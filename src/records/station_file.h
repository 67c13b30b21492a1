// Station files: one day per line, nineteen values in the 17-character form.
//
// Names: a station file is known here by its path as the file system takes it; the screens
// and the command line turn the typed location into that path and back. Names are matched
// exactly, letter case included; only the listing of station files takes ".agm" in any
// letter case, so files copied from systems that upper-case names show up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/record_fields.h"
#include "store/file_store.h"
#include "records/number_reader.h"

namespace records {

// Characters of a line before its CR LF: nineteen values and eighteen spaces.
inline constexpr std::size_t kStationLineWidth = 341;

// True when an entry of that exact name exists, of any kind (file, directory, link...).
// The name is taken literally: "*.agm" is no pattern.
bool fileExists(const std::string& path);
// Why the entry could not be looked at (EIO, ESTALE, ENOMEM: anything but ENOENT), naming
// it; none when it exists or does not. Where it fails, fileExists is no answer.
store::Problem entryLookFailure(const std::string& path);

// Why an existing entry of the name cannot hold days (a directory; a pipe, a device or a
// link to one), naming it; none for a regular file, a link to one, or a name that does not
// exist.
store::Problem notAStationFileReason(const std::string& path);

// True when the file system can take the name as a path: no part of it longer than the
// directory allows (255 bytes as a rule), nor the whole beyond PATH_MAX, with room left
// in the file's own name for its numbered backup ("NAME.~12~"), so that a file that can
// be started can also be replaced and cut.
bool nameFitsFileSystem(const std::string& path);

// A location's file is a plain file of the working directory.
enum class LocationName {
  plain,
  notPlain,  // it holds "/", or is ".agm", "." or "..": no file of its own in the directory
  tooLong,   // see nameFitsFileSystem
};
// What the station file path is (see station_name.h); an empty name is plain (the dialogs
// end on it before).
LocationName checkLocationName(const std::string& path);

// True when the name is the site configuration file, Config.agm of the working directory,
// under any spelling of its path ("./Config.agm", a link to it). The station dialogs never
// write a station line there: the configuration would be lost.
bool isSiteConfigFile(const std::string& path);

// The program's own files, which an output the user names (--svg) must never replace.
enum class ProgramFile {
  none,
  stationFile,   // a name ending in ".agm" in any letter case: a station file or Config.agm
  backup,        // a numbered backup, "Rio.agm.~2~"
  sideFile,      // a lock, temporary file or append note beside a file
  printFile,     // the screens' print file
};
// What the path names, by its own name and by the name a symbolic link leads to (file
// system form).
ProgramFile programFileOf(const std::string& path);

// Regular files of the directory (symbolic links to them included) whose names end in
// ".agm" in any letter case, in the order the directory gives, unsorted, as file system
// names. An unreadable directory lists nothing.
std::vector<std::string> listStationFileNames(const std::string& directory = ".");

// One line: the nineteen values with single spaces between them, then CR LF
// (343 bytes); a missing reading or derived value is written as "NA" in its field
// (kMissingValueForm). Nothing when a value cannot be stored (see isStorable), a missing
// date among them.
std::optional<std::string> formatStationLine(const DailyRecord& record);

// Reads the nineteen values of the next line into the record, then skips to the start of
// the following line; "NA" in a reading or derived value reads as kMissing (never in a
// date). A day is one whole line: fewer values, more, or a last line without its line end
// stop the reader as damaged at that line (lineTooShort, lineTooLong, lineWithoutEnd).
// False when the reader fails; the record then stays as it was.
// Values outside `needed` are still read as numbers (a damaged one fails the line as always)
// but may be left at zero.
bool readStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed = kAllRecordFields);
// The two halves of it: the line in one go when it is as the program writes it (false, and
// nothing passed, otherwise), and the line value by value by the reading rules, all values,
// a whole line (see readStationLine).
bool readStoredStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed = kAllRecordFields);
bool readStationLineByValues(NumberReader& reader, DailyRecord& record);
// Reads the date (day, month, year) of the next line, which must be a whole day as for
// readStationLine.
bool readLineDate(NumberReader& reader, double& day, double& month, double& year);

// "Inicia Arquivo": the file made anew with this day as its only line. An existing file of
// the name is first kept as its next numbered backup ("Rio.agm.~1~"), then replaced
// atomically; a backup that cannot be made stops the change (backed_up_replacement.h).
// backupPath gets the backup's path, or empty when there was no file. The problem names the
// file it concerns. With ExistingFile::refuse a file of the name found under the lock
// (another program started it after the name was typed) is left alone (startedMeanwhile).
enum class ExistingFile { replace, refuse };
store::WriteResult createStationFile(const std::string& path, const DailyRecord& record,
                                     std::string* backupPath = nullptr, ExistingFile existing = ExistingFile::replace);
// "Arquiva Dados" appends through station_store.h, which checks the date under the lock.

}  // namespace records
