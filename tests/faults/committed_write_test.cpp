// A write reported done stays done, with the real program: output that cannot be written
// after the commit (a closed pipe, a full disk, a closed descriptor) is a warning with
// status 0; an interrupt ends a write before its commit (undone) or after its report; a
// slow producer never holds the lock; a file-size limit is a failed write, undone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;
namespace fs = std::filesystem;

const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

// `count` CSV rows from 29/12/1994 on (the day after the fixture's one day).
std::string rows(int count) {
  int day = 28, month = 12, year = 1994;
  std::string csv;
  for (int i = 0; i < count; ++i) {
    testsupport::nextDay(day, month, year);
    csv += std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + ",25,20,30,18,8,0,5,10\n";
  }
  return csv;
}

struct Outcome {
  int status = -1;  // exit status, or 128 + the signal
  std::string err;
};

// `solanta args...` in the session's directory, its standard input a file of `input`, its
// standard error a file; `prepare` sets up the child (standard output, limits) before exec.
// `whileRunning` is called once with the child's pid.
Outcome runWith(const ScriptedSession& session, const std::vector<std::string>& args, const std::string& input,
                const std::function<void()>& prepare, const std::function<void(pid_t)>& whileRunning = {}) {
  const fs::path in = session.dir().parent_path() / "committed-in", err = session.dir().parent_path() / "committed-err";
  testsupport::writeWholeFile(in, input);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(60);
    if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
    int inFd = ::open(in.c_str(), O_RDONLY), errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || errFd < 0 || ::dup2(inFd, 0) < 0 || ::dup2(errFd, 2) < 0) ::_exit(126);
    prepare();
    std::vector<char*> argv{const_cast<char*>("solanta")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(SOLANTA_BINARY, argv.data());
    ::_exit(127);
  }
  if (whileRunning) whileRunning(pid);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), testsupport::readWholeFile(err)};
}

class CommittedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Rio.agm", before);
    session.writeFile("dias.csv", kHeader + rows(2));
  }
  // The next day after the two imported ones is accepted: they stayed in the file.
  void expectTheTwoDaysStayed() {
    EXPECT_EQ(session.readFile("Rio.agm").size(), before.size() + 2 * 343);
    session.writeFile("next.csv", kHeader + "31/12/1994,25,20,30,18,8,0,5,10\n");
    auto next = clitest::runCommand(session, {"import", "Rio", "next.csv"});
    EXPECT_EQ(next.exitStatus, 0) << next.err;
    EXPECT_EQ(session.readFile("Rio.agm").size(), before.size() + 3 * 343);
  }
  ScriptedSession session;
  const std::string before = testsupport::fixtureStationFile(1);
};

const std::string kWarning = "solanta: aviso: não foi possível escrever a saída padrão; a gravação está feita\n";

TEST_F(CommittedWrite, AClosedPipeOnStandardOutputIsAWarning) {
  for (int attempt = 0; attempt < 3; ++attempt) {  // the pipe's reader gone, as with "| true"
    session.writeFile("Rio.agm", before);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ::close(pipeFds[0]);
    Outcome run = runWith(session, {"import", "Rio", "dias.csv"}, "", [&] { ::dup2(pipeFds[1], 1); });
    ::close(pipeFds[1]);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, kWarning);
    expectTheTwoDaysStayed();
  }
}

TEST_F(CommittedWrite, AFullOrClosedStandardOutputIsAWarning) {
  const std::function<void()> outputs[] = {
      [] { ::dup2(::open("/dev/full", O_WRONLY), 1); },
      [] { ::close(1); },  // the summary must not land in a file the program opens
  };
  for (const auto& output : outputs) {
    session.writeFile("Rio.agm", before);
    Outcome run = runWith(session, {"import", "Rio", "dias.csv"}, "", output);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, kWarning);
    EXPECT_EQ(testsupport::stationFileProblem(session.readFile("Rio.agm")), "");
    expectTheTwoDaysStayed();
  }
  Outcome truncated = runWith(session, {"truncate", "Rio", "--after", "28/12/1994"}, "",
                              [] { ::dup2(::open("/dev/full", O_WRONLY), 1); });
  EXPECT_EQ(truncated.status, 0);
  EXPECT_EQ(truncated.err, kWarning);
  EXPECT_EQ(session.readFile("Rio.agm"), before);
}

// config is a writer like the others: once Config.agm is written, output that cannot be
// written is a warning with status 0, and a closed pipe is no kill.
TEST_F(CommittedWrite, ConfigWrittenIsDoneWhateverBecomesOfItsOutput) {
  const std::function<void()> outputs[] = {
      [] { ::dup2(::open("/dev/full", O_WRONLY), 1); },
      [] {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) ::_exit(125);
        ::close(pipeFds[0]);
        ::dup2(pipeFds[1], 1);
      },
  };
  const char* latitudes[] = {"-10.5", "-11.5"};
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    SCOPED_TRACE(i);
    Outcome run = runWith(session, {"config", "--lat", latitudes[i], "--lon", "-47", "--alt", "500"}, "", outputs[i]);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, kWarning);
    auto shown = clitest::runCommand(session, {"config"});
    EXPECT_NE(shown.out.find(latitudes[i]), std::string::npos) << shown.out;
  }
}

// A producer that has not finished (as "(sleep 12; cat b.csv) | solanta import Rio -")
// keeps no one else out: the lock is taken only once the input is whole.
TEST_F(CommittedWrite, AStalledProducerHoldsNoLock) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const std::string late = kHeader + rows(1);
  Outcome first = runWith(
      session, {"import", "Rio", "-"}, "",
      [&] {
        ::dup2(pipeFds[0], 0);
        ::close(pipeFds[1]);
        ::close(1);
      },
      [&](pid_t) {
        ::close(pipeFds[0]);
        auto meanwhile = clitest::runCommand(session, {"import", "Rio", "dias.csv"});
        EXPECT_EQ(meanwhile.exitStatus, 0) << meanwhile.err;
        EXPECT_EQ(meanwhile.out, "Rio.agm: 2 dias gravados, de 29/12/1994 a 30/12/1994\n");
        EXPECT_EQ(::write(pipeFds[1], late.data(), late.size()), static_cast<ssize_t>(late.size()));
        ::close(pipeFds[1]);
      });
  // The late import finds the days the other one stored meanwhile.
  EXPECT_EQ(first.status, 1);
  EXPECT_EQ(first.err,
            "solanta: entrada padrão, linha 2, coluna 1 (data): data 29/12/1994 já gravada (o arquivo vai de "
            "28/12/1994 a 30/12/1994): a importação simples só acrescenta depois do último; com --replace as "
            "linhas substituem os dias gravados\n");
  EXPECT_EQ(session.readFile("Rio.agm").size(), before.size() + 2 * 343);
}

// SIGTERM, SIGINT or SIGHUP at any moment of an import: the file holds the old days or all
// the new ones, never part of them nor a torn line, and the days are there whenever the
// command said so.
TEST_F(CommittedWrite, AnInterruptEndsTheWriteWholeOrUndone) {
  const int imported = 5000;
  session.writeFile("many.csv", kHeader + rows(imported));
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  for (int attempt = 0; attempt < 12; ++attempt) {
    SCOPED_TRACE(attempt);
    session.writeFile("Rio.agm", before);
    const fs::path out = session.dir().parent_path() / "committed-out";
    Outcome run = runWith(
        session, {"import", "Rio", "many.csv"}, "",
        [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1); },
        [&](pid_t pid) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5 * attempt));
          ::kill(pid, signals[attempt % 3]);
        });
    session.writeFile("none.csv", kHeader);
    clitest::runCommand(session, {"import", "Rio", "none.csv"});  // a writer: it clears what was left
    const std::string after = session.readFile("Rio.agm");
    const bool reported = testsupport::readWholeFile(out).find("dias gravados") != std::string::npos;
    EXPECT_TRUE(after == before || after.size() == before.size() + imported * 343u) << after.size() << " bytes";
    if (reported) {
      EXPECT_EQ(after.size(), before.size() + imported * 343u);
    }
    // Reported is done: a signal after the commit does not make the command fail, so a
    // script never retries a write that is in the file.
    EXPECT_EQ(run.status == 0, reported) << run.status;
    if (!reported) {  // undone (1), or ended by the signal before the write began
      EXPECT_TRUE(run.status == 1 || run.status == 128 + signals[attempt % 3]) << run.status << run.err;
    }
    EXPECT_EQ(testsupport::stationFileProblem(after), "");
  }
}

// An interrupt the program was started ignoring (SIGHUP under nohup, SIGINT in a background
// job) stays ignored: the import goes on and stores every day.
TEST_F(CommittedWrite, AnIgnoredInterruptDoesNotStopTheWrite) {
  const int imported = 5000;
  session.writeFile("many.csv", kHeader + rows(imported));
  for (int signo : {SIGHUP, SIGINT}) {
    SCOPED_TRACE(signo);
    session.writeFile("Rio.agm", before);
    // Ignored from the fork on, as a shell or nohup would start it; this process takes its
    // own action back once the child is gone.
    struct sigaction ignore {}, own {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(signo, &ignore, &own);
    Outcome run = runWith(session, {"import", "Rio", "many.csv"}, "", [] {}, [signo](pid_t pid) {
      for (int i = 0; i < 20; ++i) {
        ::kill(pid, signo);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    ::sigaction(signo, &own, nullptr);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(session.readFile("Rio.agm").size(), before.size() + imported * 343u);
  }
}

// Under a file-size limit the program meets a failed write (with SIGXFSZ at its default it
// used to be killed half way), and the file stays as it was.
TEST_F(CommittedWrite, AFileSizeLimitIsAFailedWriteUndone) {
  session.writeFile("many.csv", kHeader + rows(100));
  Outcome run = runWith(session, {"import", "Rio", "many.csv"}, "", [&] {
    ::signal(SIGXFSZ, SIG_DFL);
    struct rlimit limit {
      8192, 8192
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::close(1);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Rio.agm: "), std::string::npos) << run.err;
  EXPECT_EQ(session.readFile("Rio.agm"), before);
}

}  // namespace
