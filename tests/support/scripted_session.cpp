// End-to-end runs of the built program and whole-screen comparison with golden files.
#include "support/scripted_session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

// The screens of a scripted output: each one follows a line holding only a
// form feed and is 25 lines, each ended by "\n".
std::vector<std::string> splitScreens(std::string_view output) {
  std::vector<std::string> screens;
  std::size_t pos = 0;
  while (pos < output.size()) {
    std::size_t end = output.find('\n', pos);
    // A last line without its newline still counts, and the step past its end then finishes the
    // loop.
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(pos, end - pos);
    if (line == "\f") {
      // Whatever comes before the first form feed belongs to no screen and is dropped.
      screens.emplace_back();
    } else if (!screens.empty()) {
      screens.back() += line;
      screens.back() += '\n';
    }
    pos = end + 1;
  }
  return screens;
}

// Row `row` (1-25) of a screen text, without its "\n".
std::string screenRow(const std::string& screen, int row) {
  std::istringstream in(screen);
  std::string line;
  // Reads and discards lines until the wanted one, so a row past the end of the screen comes back
  // empty, just like a blank row.
  for (int r = 1; r <= row; ++r)
    if (!std::getline(in, line)) return {};
  return line;
}

const std::string& SessionResult::lastScreen() const {
  if (screens.empty()) throw std::logic_error("the program showed no screen");
  return screens.back();
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Runs in the forked child, where _exit ends the process without flushing stdio buffers or running
// exit handlers copied from the test process.
void redirect(const char* path, int fd, int flags) {
  int opened = open(path, flags, 0600);
  if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
  close(opened);
}

}  // namespace

ScriptedSession::ScriptedSession() {
  // mkdtemp overwrites the six X's in place, so the pattern has to be a modifiable string;
  // afterwards it holds the real directory name.
  std::string pattern = (std::filesystem::temp_directory_path() / "solanta-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  root_ = pattern;
  // dir() is built from root_, so root_ has to be set first.
  std::filesystem::create_directory(dir());
}

ScriptedSession::~ScriptedSession() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

// Each run replaces the key script and both captures, but the working directory stays as the last
// run left it, so a later run in the same session sees the files saved earlier.
SessionResult ScriptedSession::run(std::string_view keys, unsigned timeoutSeconds) const {
  writeWholeFile(root_ / "keys", keys);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(dir().c_str()) != 0) _exit(126);
    redirect((root_ / "keys").c_str(), STDIN_FILENO, O_RDONLY);
    redirect((root_ / "out").c_str(), STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    redirect((root_ / "err").c_str(), STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    // A pending alarm survives execl, so the limit applies to the program itself; 0 would set no
    // limit.
    alarm(timeoutSeconds);  // a program that never ends is stopped instead of stalling the suite
    execl(SOLANTA_BINARY, "solanta", static_cast<char*>(nullptr));
    // Reached only when execl fails, so status 127 means the program never started.
    _exit(127);
  }
  int status = 0;
  // A signal can interrupt waitpid with -1; the wait then starts again.
  while (waitpid(pid, &status, 0) < 0) {
  }
  SessionResult result;
  // A program that returns 3 gives 3; one ended by SIGALRM, 14 on Linux, gives 128 + 14 = 142.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = readWholeFile(root_ / "out");
  result.errors = readWholeFile(root_ / "err");
  result.screens = splitScreens(result.output);
  return result;
}

// Compares a screen with tests/<subsystem>/golden/<name>.txt and lists the rows that differ.
std::string screenWith(const SessionResult& run, std::string_view text, bool last) {
  std::string found;
  for (const std::string& screen : run.screens) {
    if (screen.find(text) == std::string::npos) continue;
    found = screen;
    // With `last`, the search goes on and later matches replace earlier ones.
    if (!last) break;
  }
  return found;
}

::testing::AssertionResult matchesGolden(const std::string& screen, const std::string& subsystem,
                                         const std::string& name) {
  std::filesystem::path path = std::filesystem::path(SOLANTA_TEST_DIR) / subsystem / "golden" / (name + ".txt");
  const char* update = std::getenv("SOLANTA_UPDATE_GOLDEN");
  if (update && std::string_view(update) == "1") {
    std::filesystem::create_directories(path.parent_path());
    writeWholeFile(path, screen);
    return ::testing::AssertionSuccess() << "golden written: " << path;
  }
  if (!std::filesystem::exists(path)) return ::testing::AssertionFailure() << "no golden file " << path;
  std::string golden = readWholeFile(path);
  // Equality is byte for byte over the whole text; the rows are compared only to explain a
  // failure.
  if (golden == screen) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "screen differs from " << path << ":\n";
  for (int row = 1; row <= 25; ++row) {
    std::string want = screenRow(golden, row);
    std::string got = screenRow(screen, row);
    if (want != got) failure << "row " << row << "\n  golden: |" << want << "|\n  screen: |" << got << "|\n";
  }
  // A missing row and a blank one look alike in the loop above, so the line count is checked
  // separately.
  if (std::count(screen.begin(), screen.end(), '\n') != 25) failure << "(the screen does not have 25 lines)\n";
  return failure;
}

}  // namespace testsupport
