// When the data-entry screens write, with the real program: a day confirmed with "S" is in
// the file before the next question, and "Inicia Arquivo" never replaces a file another
// program started after the name was typed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "cli/cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;
namespace fs = std::filesystem;

// The program on the screens with its keys coming through a pipe the test writes into.
class KeyedProgram {
 public:
  explicit KeyedProgram(const ScriptedSession& session) : out_(session.dir().parent_path() / "keyed-out") {
    int keys[2];
    if (::pipe(keys) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::alarm(60);
      if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
      int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || ::dup2(keys[0], 0) < 0 || ::dup2(out, 1) < 0) ::_exit(126);
      ::close(keys[1]);
      ::execl(SOLANTA_BINARY, "solanta", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(keys[0]);
    keys_ = keys[1];
  }
  ~KeyedProgram() {
    if (keys_ >= 0) ::close(keys_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  void type(const std::string& keys) {
    ASSERT_EQ(::write(keys_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // Closes the keys: the program ends with status 3 once it waits for one.
  int finish() {
    ::close(keys_);
    keys_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string output() const { return testsupport::readWholeFile(out_); }

 private:
  fs::path out_;
  pid_t pid_ = -1;
  int keys_ = -1;
};

bool within(std::chrono::seconds limit, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

const std::string kDay = "29\r12\r1994\r25\r20\r30\r18\r8\r0\r5\r10\r";

// A program ended between "Deseja Gravar" and "Deseja Continuar" keeps the day confirmed.
TEST(EntryWrites, ADayAnsweredSIsStoredBeforeTheContinueQuestion) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string before = testsupport::fixtureStationFile(1);
  session.writeFile("Rio.agm", before);
  KeyedProgram program(session);
  program.type(
      "11"
      "Rio\r"
      "S\r" +
      kDay + "S\r");  // Clima, Arquiva Dados, the day, save it
  EXPECT_TRUE(within(std::chrono::seconds(20), [&] { return session.readFile("Rio.agm").size() > before.size(); }))
      << "the day was not written before the continue question";
  program.kill();  // the continue question never answered
  EXPECT_EQ(session.readFile("Rio.agm").size(), before.size() + 343);
  EXPECT_EQ(testsupport::stationFileProblem(session.readFile("Rio.agm")), "");
}

// Two "Inicia Arquivo" on the same new name: the one that saves second finds the file the
// other started meanwhile and leaves it, saying why, instead of replacing it unasked.
TEST(EntryWrites, InciaArquivoNeverReplacesAFileStartedMeanwhile) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  KeyedProgram first(session);
  first.type(
      "13"
      "Rio\r"
      " " +
      kDay);  // the name typed while no file has it; the day typed
  ASSERT_TRUE(
      within(std::chrono::seconds(20), [&] { return first.output().find("Deseja Gravar") != std::string::npos; }));
  auto second = clitest::runCommand(session, {},
                                    "13"
                                    "Rio\r"
                                    " "
                                    "1\r1\r1995\r25\r20\r30\r18\r8\r0\r5\r10\r"
                                    "S\r");
  ASSERT_EQ(second.exitStatus, 3);
  const std::string theirs = session.readFile("Rio.agm");
  ASSERT_EQ(theirs.size(), 343u);
  first.type("S\r");
  EXPECT_EQ(first.finish(), 3);
  EXPECT_EQ(session.readFile("Rio.agm"), theirs);
  EXPECT_FALSE(session.hasFile("Rio.agm.~1~"));
  EXPECT_NE(first.output().find("Näo foi possível gravar Rio.agm: outro programa o criou neste meio-tempo"),
            std::string::npos)
      << first.output().substr(first.output().size() > 2200 ? first.output().size() - 2200 : 0);
}

}  // namespace
