// End-to-end runs of the built program: keys in, screens out, in a fresh
// working directory of its own; and whole-screen comparison with golden files.
//
//   testsupport::ScriptedSession session;
//   session.writeFile("Config.agm", "...");           // fixtures first
//   auto run = session.run("1" "4" "5");               // Clima, Sair, Sair
//   EXPECT_EQ(run.exitStatus, 0);
//   EXPECT_TRUE(testsupport::matchesGolden(run.screens.at(1), "app", "clima_menu"));
//   EXPECT_EQ(session.readFile("Rio.agm"), "...");
//
// Goldens live in tests/<subsystem>/golden/<name>.txt (25 lines, trailing
// blanks trimmed). SOLANTA_UPDATE_GOLDEN=1 writes them instead of comparing;
// check every row of a new golden by hand before committing it.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// Key bytes of an extended key: 0, then its code.
inline std::string extendedKey(int code) { return std::string(1, '\0') + static_cast<char>(code); }
inline const std::string kF1 = extendedKey(59);
inline const std::string kF10 = extendedKey(68);
inline const std::string kLeftArrow = extendedKey(75);
inline const std::string kUpArrow = extendedKey(72);
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";
inline constexpr std::string_view kBackspace = "\b";

// The screens of a scripted output: each one follows a line holding only a
// form feed and is 25 lines, each ended by "\n".
inline std::vector<std::string> splitScreens(std::string_view output) {
  std::vector<std::string> screens;
  std::size_t pos = 0;
  while (pos < output.size()) {
    std::size_t end = output.find('\n', pos);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(pos, end - pos);
    if (line == "\f") {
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
inline std::string screenRow(const std::string& screen, int row) {
  std::istringstream in(screen);
  std::string line;
  for (int r = 1; r <= row; ++r)
    if (!std::getline(in, line)) return {};
  return line;
}

struct SessionResult {
  int exitStatus = -1;  // the program's exit status, or 128 + signal number
  std::string output;   // everything written to stdout
  std::string errors;   // everything written to stderr
  std::vector<std::string> screens;
  const std::string& lastScreen() const {
    if (screens.empty()) throw std::logic_error("the program showed no screen");
    return screens.back();
  }
};

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One temporary directory; the program runs in its subdirectory "work", so
// the key script and the captured output never show among the program's files.
class ScriptedSession {
 public:
  ScriptedSession() {
    std::string pattern = (std::filesystem::temp_directory_path() / "solanta-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    root_ = pattern;
    std::filesystem::create_directory(dir());
  }
  ~ScriptedSession() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScriptedSession(const ScriptedSession&) = delete;
  ScriptedSession& operator=(const ScriptedSession&) = delete;

  // The program's working directory.
  std::filesystem::path dir() const { return root_ / "work"; }

  void writeFile(const std::string& name, std::string_view bytes) const { writeWholeFile(dir() / name, bytes); }
  bool hasFile(const std::string& name) const { return std::filesystem::exists(dir() / name); }
  std::string readFile(const std::string& name) const { return readWholeFile(dir() / name); }

  // Runs the program with `keys` as its whole input and waits for it to end; a run that
  // takes longer than `timeoutSeconds` is stopped (exit status 128 + SIGALRM).
  SessionResult run(std::string_view keys, unsigned timeoutSeconds = 120) const {
    writeWholeFile(root_ / "keys", keys);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
      if (chdir(dir().c_str()) != 0) _exit(126);
      redirect((root_ / "keys").c_str(), STDIN_FILENO, O_RDONLY);
      redirect((root_ / "out").c_str(), STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
      redirect((root_ / "err").c_str(), STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
      alarm(timeoutSeconds);  // a program that never ends is stopped instead of stalling the suite
      execl(SOLANTA_BINARY, "solanta", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    SessionResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.output = readWholeFile(root_ / "out");
    result.errors = readWholeFile(root_ / "err");
    result.screens = splitScreens(result.output);
    return result;
  }

 private:
  static void redirect(const char* path, int fd, int flags) {
    int opened = open(path, flags, 0600);
    if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
    close(opened);
  }

  std::filesystem::path root_;
};

// Compares a screen with tests/<subsystem>/golden/<name>.txt and lists the rows that differ.
inline ::testing::AssertionResult matchesGolden(const std::string& screen, const std::string& subsystem,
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
  if (golden == screen) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "screen differs from " << path << ":\n";
  for (int row = 1; row <= 25; ++row) {
    std::string want = screenRow(golden, row);
    std::string got = screenRow(screen, row);
    if (want != got) failure << "row " << row << "\n  golden: |" << want << "|\n  screen: |" << got << "|\n";
  }
  if (std::count(screen.begin(), screen.end(), '\n') != 25) failure << "(the screen does not have 25 lines)\n";
  return failure;
}

}  // namespace testsupport
