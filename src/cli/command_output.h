// Where a command writes: its result on standard output, its errors on standard error,
// both UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// A CP850 text of the file layers or the screens in UTF-8 with the command line's spelling:
// the screens write "ã" as "ä" ("näo", "gravaçäo"), the command line "não".
std::string commandLineText(std::string_view cp850Text);

class CommandOutput {
 public:
  CommandOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

  // Result text, UTF-8 (CSV is ASCII); a progress line is erased first.
  void write(std::string_view text);
  // One line on standard error: "solanta: " + the text (UTF-8) + line end.
  void error(std::string_view utf8Text);
  // The same for a text in CP850, such as a file name or a reason from the station files,
  // through commandLineText; the location named by keepSpellingOf stays as it was typed.
  void errorCp850(std::string_view cp850Text);
  // The command's location (CP850): a station named "Feijäo" must not read "Feijão".
  void keepSpellingOf(const std::string& cp850Location);
  // A line on standard error that the next one overwrites (progress on a terminal); it is
  // erased before anything else is written.
  void progress(std::string_view utf8Text);
  bool errorIsTerminal() const;

  // Flushes standard output; false (with a message) when it could not be written.
  bool finish();
  // The same once a write is committed: output that cannot be written is only warned of,
  // since the write stays done. Always true.
  bool finishAfterWrite();

 private:
  void endProgress();

  std::FILE* out_;
  std::FILE* err_;
  int progressWidth_ = 0;  // bytes of the widest progress line shown; 0 when none is
  std::string keptSpelling_;
};

}  // namespace cli
