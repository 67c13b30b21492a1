// Memory of the real program does not grow with the file it rewrites: truncate and
// import --replace stream the old file, and an append over a long blank end (NUL bytes an
// editor or a crash left) neither reads that end into memory nor copies it into its note.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using testsupport::ScriptedSession;

// Under AddressSanitizer the program's memory is mostly the sanitizer's own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

struct Measured {
  int status = -1;
  long maxResidentKb = 0;
};

// `solanta args...` in the session's directory, with its peak resident memory.
Measured measure(const ScriptedSession& session, const std::vector<std::string>& args) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(120);
    if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    std::vector<char*> argv{const_cast<char*>("solanta")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(SOLANTA_BINARY, argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

TEST(BoundedMemory, RewritingAFileDoesNotHoldIt) {
  if (!kMemoryMeasurable) GTEST_SKIP() << "memory is the sanitizer's";
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  long fileKb = 0;
  {
    const std::string days = testsupport::fixtureStationFile(180000);  // about 62 MB
    session.writeFile("Rio.agm", days);
    fileKb = static_cast<long>(days.size() / 1024);
  }
  const Measured cut = measure(session, {"truncate", "Rio", "--after", "1/1/1995"});
  EXPECT_EQ(cut.status, 0);
  EXPECT_EQ(std::filesystem::file_size(session.dir() / "Rio.agm"), 5 * 343u);
  EXPECT_LT(cut.maxResidentKb, fileKb / 2) << "the old file was held in memory";
}

TEST(BoundedMemory, AnAppendOverALongNulEndStaysSmall) {
  if (!kMemoryMeasurable) GTEST_SKIP() << "memory is the sanitizer's";
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string day = testsupport::fixtureStationFile(1);
  session.writeFile("Rio.agm", day);
  const off_t nulEnd = off_t{200} << 20;  // a hole: no disk taken
  ASSERT_EQ(::truncate((session.dir() / "Rio.agm").c_str(), static_cast<off_t>(day.size()) + nulEnd), 0);
  session.writeFile("dia.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n29/12/1994,25,20,30,18,8,0,5,10\n");
  const Measured appended = measure(session, {"import", "Rio", "dia.csv"});
  EXPECT_EQ(appended.status, 0);
  EXPECT_EQ(std::filesystem::file_size(session.dir() / "Rio.agm"), 2 * 343u);
  EXPECT_LT(appended.maxResidentKb, 64 * 1024) << "the NUL end was read into memory";
}

}  // namespace

namespace {

// Memory that runs out anywhere (an address-space limit from barely enough to load the
// program on) is a clean refusal: status 1 with the message, the file as it was, no lock or
// temporary file left; never an abort.
TEST(BoundedMemory, AnAllocationFailureIsACleanRefusal) {
  if (!kMemoryMeasurable) GTEST_SKIP() << "memory is the sanitizer's";
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  const std::string before = testsupport::fixtureStationFile(400);
  const std::string err = (session.dir().parent_path() / "memory-err").string();
  int refused = 0;
  for (rlim_t limitKb = 6000; limitKb <= 16000; limitKb += 250) {
    SCOPED_TRACE(limitKb);
    session.writeFile("Rio.agm", before);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::alarm(60);
      if (::chdir(session.dir().c_str()) != 0) ::_exit(126);
      const int null = ::open("/dev/null", O_RDWR), errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(errFd, 2);
      struct rlimit limit {
        limitKb * 1024, limitKb * 1024
      };
      ::setrlimit(RLIMIT_AS, &limit);
      ::execl(SOLANTA_BINARY, "solanta", "truncate", "Rio", "--after", "1/1/1995", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    const int code = WEXITSTATUS(status);
    if (code == 127) continue;  // the loader could not map the program's libraries
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(session.dir()))
      if (entry.path().filename().string().find("solanta-") != std::string::npos) left.push_back(entry.path());
    EXPECT_TRUE(left.empty()) << left.front();
    if (code == 0) {
      EXPECT_EQ(session.readFile("Rio.agm"), before.substr(0, 5 * 343));
      continue;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(testsupport::readWholeFile(err),
              "solanta: memória insuficiente; o que não estava gravado ficou como era\n");
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    ++refused;
  }
  EXPECT_GT(refused, 0) << "no limit met an allocation failure";
}

}  // namespace
