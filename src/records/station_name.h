// A station as the user names it: the typed location made once into the station file's
// path, the name to show, and what that path is. The screens take the name in code page
// 850, the command line in UTF-8; both read the same verdict and word it themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/problem.h"

namespace records {

// The encoding a name was typed in, and is shown in.
enum class NameEncoding { cp850, utf8 };

// What the station file path is, decided once when the name is made, in the order the
// front ends refuse: the site configuration before the form of the name, the form before
// the program's own files, those before the kind of what exists there.
enum class StationVerdict {
  plain,           // a name of the working directory that can hold a station's days
  siteConfig,      // Config.agm under any spelling: a day written there would lose the site
  notPlain,        // it holds "/", or is ".agm", "." or "..": no file of its own in the directory
  tooLong,         // no room for the name and its numbered backup (see nameFitsFileSystem)
  backup,          // a numbered backup ("Rio.agm.~2~"), which is never written again
  sideFile,        // a lock, temporary file or append note the program keeps beside a file
  notRegularFile,  // a directory, a pipe, a device (or a link to one) of that name
};

class StationName {
 public:
  // Nothing typed.
  StationName() = default;
  // The typed location: ".agm" appended unless it holds a "." ("Fazenda" -> "Fazenda.agm").
  StationName(std::string_view typed, NameEncoding encoding);

  bool empty() const { return path_.empty(); }
  // The file system's form (UTF-8).
  const std::string& path() const { return path_; }
  // The file name in the encoding it was typed in ("Fazenda.agm").
  const std::string& shown() const { return shown_; }
  StationVerdict verdict() const { return verdict_; }
  // The verdict on the name's form alone (plain, notPlain or tooLong), whatever it names:
  // what the opening dialog refuses before its question.
  StationVerdict formVerdict() const { return form_; }
  // For notRegularFile: why what exists there cannot hold days, naming the path.
  const store::Problem& notAStationFile() const { return kind_; }

  // Asked each time: another program may start or remove the file meanwhile.
  // True when an entry of that exact name exists, of any kind.
  bool exists() const;
  // The station files beside this one whose names differ from it only in letter case
  // ("piracicaba.agm" beside "Piracicaba.agm"), as the file system spells them (with the
  // directory as given), sorted; never Config.agm, which is no station, nor this one.
  std::vector<std::string> namesDifferingInCase() const;

 private:
  std::string path_;
  std::string shown_;
  StationVerdict form_ = StationVerdict::plain;
  StationVerdict verdict_ = StationVerdict::plain;
  store::Problem kind_;
};

}  // namespace records
