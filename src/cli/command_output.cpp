// Writing results and one-line errors.
#include "cli/command_output.h"

#include <unistd.h>

#include <algorithm>

#include "cli/problem_text.h"

namespace cli {

void CommandOutput::write(std::string_view text) {
  // Standard output may be the same terminal: the result never lands behind the progress.
  endProgress();
  std::fwrite(text.data(), 1, text.size(), out_);
}

void CommandOutput::error(std::string_view utf8Text) {
  endProgress();
  std::fprintf(err_, "solanta: %.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
  std::fflush(err_);
}

void CommandOutput::error(const store::Problem& problem) { error(describe(problem)); }

void CommandOutput::progress(std::string_view utf8Text) {
  // Padded so that a shorter line covers a longer one, and no wider than that, so that a
  // narrow terminal does not wrap it; no terminal control beyond "\r".
  const int width = static_cast<int>(utf8Text.size());
  progressWidth_ = std::max(width, progressWidth_);
  std::fprintf(err_, "\r%-*.*s", progressWidth_, width, utf8Text.data());
  std::fflush(err_);
}

void CommandOutput::endProgress() {
  if (progressWidth_ == 0) return;
  std::fprintf(err_, "\r%*s\r", progressWidth_, "");
  std::fflush(err_);
  progressWidth_ = 0;
}

bool CommandOutput::errorIsTerminal() const { return ::isatty(::fileno(err_)) == 1; }

bool CommandOutput::finishAfterWrite() {
  endProgress();
  if (std::fflush(out_) != 0 || std::ferror(out_))
    error("aviso: não foi possível escrever a saída padrão; a gravação está feita");
  return true;
}

bool CommandOutput::finish() {
  endProgress();
  if (std::fflush(out_) != 0 || std::ferror(out_)) {
    error("não foi possível escrever a saída padrão");
    return false;
  }
  return true;
}

}  // namespace cli
