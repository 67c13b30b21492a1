// Writing results and one-line errors.
#include "cli/command_output.h"

#include <unistd.h>

#include "console/cp850.h"

namespace cli {

namespace {
constexpr int kProgressWidth = 60;
}

void CommandOutput::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), out_); }

void CommandOutput::error(std::string_view utf8Text) {
  endProgress();
  std::fprintf(err_, "solanta: %.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
  std::fflush(err_);
}

void CommandOutput::errorCp850(std::string_view cp850Text) { error(console::cp850ToUtf8(cp850Text)); }

void CommandOutput::progress(std::string_view utf8Text) {
  // Padded so that a shorter line covers a longer one; no terminal control beyond "\r".
  std::fprintf(err_, "\r%-*.*s", kProgressWidth, static_cast<int>(utf8Text.size()), utf8Text.data());
  std::fflush(err_);
  progressShown_ = true;
}

void CommandOutput::endProgress() {
  if (!progressShown_) return;
  std::fprintf(err_, "\r%*s\r", kProgressWidth, "");
  progressShown_ = false;
}

bool CommandOutput::errorIsTerminal() const { return ::isatty(::fileno(err_)) == 1; }

bool CommandOutput::finish() {
  endProgress();
  if (std::fflush(out_) != 0 || std::ferror(out_)) {
    error("não foi possível escrever a saída padrão");
    return false;
  }
  return true;
}

}  // namespace cli
