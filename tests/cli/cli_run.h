// Runs the built program with command-line arguments in a session's working directory.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace clitest {

struct CommandResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// A run of the program that has been started and not yet waited for.
struct StartedCommand {
  pid_t pid = -1;
  std::filesystem::path files;  // stem of its input and output files
};

// Starts `solanta args...` in session.dir(), with `input` as standard input; `tag` keeps the
// input and output files of runs at the same time apart.
// `asUser` (a user id) runs it through setpriv as that user; the caller must be root.
inline StartedCommand startCommand(const testsupport::ScriptedSession& session, const std::vector<std::string>& args,
                                   const std::string& input = "", const std::string& tag = "cli",
                                   const std::string& asUser = "") {
  const std::filesystem::path files = session.dir().parent_path() / tag;
  testsupport::writeWholeFile(files.string() + "-in", input);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(session.dir().c_str()) != 0) _exit(126);
    auto redirect = [&](const char* suffix, int fd, int flags) {
      int opened = open((files.string() + suffix).c_str(), flags, 0600);
      if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
      close(opened);
    };
    redirect("-in", STDIN_FILENO, O_RDONLY);
    redirect("-out", STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    redirect("-err", STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    const std::string reuid = "--reuid=" + asUser, regid = "--regid=" + asUser;
    std::vector<char*> argv;
    if (!asUser.empty())
      for (const char* word : {"setpriv", reuid.c_str(), regid.c_str(), "--clear-groups", SOLANTA_BINARY})
        argv.push_back(const_cast<char*>(word));
    else
      argv.push_back(const_cast<char*>("solanta"));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    alarm(120);
    execv(asUser.empty() ? SOLANTA_BINARY : "/usr/bin/setpriv", argv.data());
    _exit(127);
  }
  return {pid, files};
}

inline CommandResult finishCommand(const StartedCommand& started) {
  int status = 0;
  while (waitpid(started.pid, &status, 0) < 0) {
  }
  CommandResult result;
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = testsupport::readWholeFile(started.files.string() + "-out");
  result.err = testsupport::readWholeFile(started.files.string() + "-err");
  return result;
}

// `solanta args...` in session.dir(), with `input` as standard input.
inline CommandResult runCommand(const testsupport::ScriptedSession& session, const std::vector<std::string>& args,
                                const std::string& input = "") {
  return finishCommand(startCommand(session, args, input));
}

// The same as another user (a user id), through setpriv; the caller must be root.
inline CommandResult runCommandAs(const testsupport::ScriptedSession& session, const std::string& user,
                                  const std::vector<std::string>& args, const std::string& input = "") {
  return finishCommand(startCommand(session, args, input, "cli", user));
}

// The lines of a text, without their "\n".
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// The fields of a CSV line without quotes.
inline std::vector<std::string> fields(const std::string& line, char sep = ',') {
  std::vector<std::string> result;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) result.push_back(field);
  if (!line.empty() && line.back() == sep) result.emplace_back();
  return result;
}

// A site at 335 m, 20.5 degrees south (the configuration of the data-entry tests).
inline const std::string kConfig =
    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
    "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00  1.0000000000E+00\r\n";

// What a command that cannot go without Config.agm says when there is none, on standard error.
inline const std::string kNoConfigText =
    "solanta: Config.agm: arquivo ou diretório inexistente\n"
    "solanta: crie-o com: solanta config --lat LATITUDE --lon LONGITUDE --alt ALTITUDE, ou na tela \"3. Altera "
    "Configuração\" (solanta sem argumentos); os comandos usam o Config.agm e as estações do diretório atual: "
    "rode-os no diretório dos dados\n";

}  // namespace clitest
