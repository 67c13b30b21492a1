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

// Turns a location into a file name in place: empty stays empty, a name with a "." anywhere
// stays as typed, otherwise ".agm" is appended ("Fazenda" -> "Fazenda.agm").
void stationFileName(std::string& name);

// True when an entry of that exact name exists, of any kind (file, directory, link...).
// The name is taken literally: "*.agm" is no pattern.
bool fileExists(const std::string& path);

// Why an existing entry of the name cannot hold days (a directory; a pipe, a device or a
// link to one), naming it; none for a regular file, a link to one, or a name that does not
// exist.
store::Problem notAStationFileReason(const std::string& path);

// True when the file system can take the name as a path: no part of it longer than the
// directory allows (255 bytes as a rule), nor the whole beyond PATH_MAX.
bool nameFitsFileSystem(const std::string& path);

// True when the name is the site configuration file, Config.agm of the working directory,
// under any spelling of its path ("./Config.agm", a link to it). The station dialogs never
// write a station line there: the configuration would be lost.
bool isSiteConfigFile(const std::string& path);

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
// the following line; "NA" in a reading or derived value reads as kMissing (never in a date). False when the reader fails; the record then stays as it was.
// Values outside `needed` are still read as numbers (a damaged one fails the line as always)
// but may be left at zero.
bool readStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed = kAllRecordFields);
// The two halves of it: the line in one go when it is as the program writes it (false, and
// nothing passed, otherwise), and the line value by value by the reading rules, all values.
bool readStoredStationLine(NumberReader& reader, DailyRecord& record, RecordFields needed = kAllRecordFields);
bool readStationLineByValues(NumberReader& reader, DailyRecord& record);
// Reads the first three values (day, month, year) of the next line, then skips the rest.
bool readLineDate(NumberReader& reader, double& day, double& month, double& year);

// "Inicia Arquivo": the file made anew with this day as its only line. An existing file of
// the name is first kept as its next numbered backup ("Rio.agm.~1~"), then replaced
// atomically; a backup that cannot be made stops the change (backed_up_replacement.h).
// backupPath gets the backup's path, or empty when there was no file. The problem names the
// file it concerns.
store::WriteResult createStationFile(const std::string& path, const DailyRecord& record,
                                     std::string* backupPath = nullptr);
// "Arquiva Dados" appends through station_store.h, which checks the date under the lock.

}  // namespace records
