// Runs a child on a new pseudo-terminal and collects what it writes there, acting on the
// terminal as markers appear in the output; a child that does not end is killed.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct PtyRun {
  std::string output;   // everything the child wrote to the terminal
  std::string results;  // what the child reported on its result pipe
  int status = 0;       // waitpid status
  bool finished = false;
  termios modesAfter{};  // the terminal modes once the child has ended
};

// What the parent does to the terminal once `marker` has appeared in its output.
struct PtyAction {
  std::string marker;
  std::function<void(int master, pid_t child)> act;
};

// Runs `child` on a new pseudo-terminal of the given size, as a UTF-8
// xterm-256color, and performs `actions` in order as their markers appear.
inline PtyRun runOnPty(int columns, int rows, const std::function<void(int results)>& child,
                       std::vector<PtyAction> actions = {}) {
  PtyRun run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    close(pipeFds[0]);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    try {
      child(pipeFds[1]);
    } catch (...) {
      _exit(99);
    }
    _exit(0);
  }
  close(pipeFds[1]);
  if (pid < 0) return run;

  // A safety limit, so a faulty child fails the test instead of hanging it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::size_t next = 0;
  for (;;) {
    while (next < actions.size() && run.output.find(actions[next].marker) != std::string::npos) {
      actions[next].act(master, pid);
      ++next;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO: the child's side is closed
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  run.finished = waitpid(pid, &run.status, 0) == pid;
  tcgetattr(master, &run.modesAfter);
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.results.append(buffer, n);
  close(pipeFds[0]);
  close(master);
  return run;
}

}  // namespace testsupport
