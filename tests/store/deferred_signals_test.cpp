// A signal held by a command-line writer stays held until the process ends: one that comes
// after the write (its report being written, the exit itself) never turns a stored write
// into an ending by the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/deferred_signals.h"

namespace {

int statusOfChild(int signo, bool whileHeld) {
  pid_t child = ::fork();
  if (child == 0) {
    {
      store::DeferredSignals deferred;
      if (whileHeld) ::raise(signo);
    }
    if (!whileHeld) ::raise(signo);  // after the write's scope, before the end
    ::_exit(store::signalPending() ? 3 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DeferredSignals, AnInterruptEndsTheProcessWithItsOwnStatus) {
  for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signo);
    EXPECT_EQ(statusOfChild(signo, true), 3);   // noted: the writer stops at its safe point
    EXPECT_EQ(statusOfChild(signo, false), 3);  // noted as well, never a kill
  }
}

}  // namespace
