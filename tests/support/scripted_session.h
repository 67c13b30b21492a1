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

#include <filesystem>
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
std::vector<std::string> splitScreens(std::string_view output);

// Row `row` (1-25) of a screen text, without its "\n".
std::string screenRow(const std::string& screen, int row);

struct SessionResult {
  int exitStatus = -1;  // the program's exit status, or 128 + signal number
  std::string output;   // everything written to stdout
  std::string errors;   // everything written to stderr
  std::vector<std::string> screens;
  const std::string& lastScreen() const;
};

std::string readWholeFile(const std::filesystem::path& path);
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// One temporary directory; the program runs in its subdirectory "work", so
// the key script and the captured output never show among the program's files.
class ScriptedSession {
 public:
  ScriptedSession();
  ~ScriptedSession();
  ScriptedSession(const ScriptedSession&) = delete;
  ScriptedSession& operator=(const ScriptedSession&) = delete;

  // The program's working directory.
  std::filesystem::path dir() const { return root_ / "work"; }

  void writeFile(const std::string& name, std::string_view bytes) const { writeWholeFile(dir() / name, bytes); }
  bool hasFile(const std::string& name) const { return std::filesystem::exists(dir() / name); }
  std::string readFile(const std::string& name) const { return readWholeFile(dir() / name); }

  // Runs the program with `keys` as its whole input and waits for it to end; a run that
  // takes longer than `timeoutSeconds` is stopped (exit status 128 + SIGALRM).
  SessionResult run(std::string_view keys, unsigned timeoutSeconds = 120) const;

 private:
  std::filesystem::path root_;
};

// The first screen of a run (or, with `last`, the last one) showing `text`; empty when none does.
std::string screenWith(const SessionResult& run, std::string_view text, bool last = false);

// Compares a screen with tests/<subsystem>/golden/<name>.txt and lists the rows that differ.
::testing::AssertionResult matchesGolden(const std::string& screen, const std::string& subsystem,
                                         const std::string& name);

}  // namespace testsupport
