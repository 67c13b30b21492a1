// Whole processes timed in rounds: each round runs every command once, in turn, so that a
// machine that slows down for a while slows every command alike, and the fastest and the
// median run of each are compared with the yardsticks measured beside them.
//
//   rounds ROUNDS COMMANDS_FILE OUTPUT_CSV
//
// Each line of COMMANDS_FILE: name TAB setup TAB directory TAB command. The setup runs under
// /bin/sh before every run of the command, untimed ("true" for none); the command's words are
// split at spaces and run without a shell in the directory (relative to the runner's), a last
// word "<FILE" giving its standard input (relative to the directory). Standard output and
// errors go to /dev/null. The CSV holds name,fastest_seconds,median_seconds. A command that
// exits with a failure status is timed like any other (the balance refuses a record without a
// complete year by design); one that cannot be started stops the runner.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Command {
  std::string name;
  std::string setup;
  std::string directory;
  std::vector<std::string> words;
  std::string input = "/dev/null";
  std::vector<double> seconds;
};

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, by);)
    if (!part.empty() || by == '\t') parts.push_back(part);
  return parts;
}

// Runs the command once; its wall time in seconds, or a negative number when it could not run.
double timeOnce(const Command& command) {
  if (command.setup != "true" && std::system(command.setup.c_str()) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& word : command.words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(command.directory.c_str()) != 0) _exit(127);
    const int in = open(command.input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: rounds ROUNDS COMMANDS_FILE OUTPUT_CSV\n";
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::ifstream file(argv[2]);
  std::vector<Command> commands;
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() != 4) continue;
    Command command{fields[0], fields[1], fields[2], split(fields[3], ' '), "/dev/null", {}};
    if (!command.words.empty() && command.words.back().starts_with('<')) {
      command.input = command.words.back().substr(1);
      command.words.pop_back();
    }
    commands.push_back(std::move(command));
  }
  // Warm-up: the files into the page cache, the programs into memory.
  for (int round = 0; round < 3; ++round)
    for (Command& command : commands) timeOnce(command);
  for (int round = 0; round < rounds; ++round) {
    for (Command& command : commands) {
      const double seconds = timeOnce(command);
      if (seconds < 0) {
        std::cerr << "rounds: " << command.name << " did not run\n";
        return 1;
      }
      command.seconds.push_back(seconds);
    }
  }
  std::ofstream out(argv[3]);
  out << "command,fastest,median\n";
  for (Command& command : commands) {
    std::sort(command.seconds.begin(), command.seconds.end());
    out << command.name << ',' << command.seconds.front() << ',' << command.seconds[command.seconds.size() / 2]
        << '\n';
  }
  return 0;
}
