// Prints the bash completion of solanta; the build installs its output.
#include <cstdio>

#include "cli/bash_completion.h"

int main() {
  const std::string script = cli::bashCompletionScript();
  return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
