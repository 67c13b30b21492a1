// Where a command writes: its result on standard output, its errors on standard error,
// both UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "store/problem.h"

namespace cli {

class CommandOutput {
 public:
  CommandOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

  // Result text, UTF-8 (CSV is ASCII); a progress line is erased first.
  void write(std::string_view text);
  // One line on standard error: "solanta: " + the text (UTF-8) + line end.
  void error(std::string_view utf8Text);
  // The same for a problem of the files, in the command line's words (problem_text.h).
  void error(const store::Problem& problem);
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
};

}  // namespace cli
