// Blocking the interrupt signals around a write, and asking whether one came.
#include "store/deferred_signals.h"

#include <signal.h>
#include <time.h>

#include <initializer_list>

namespace store {

namespace {

// The interrupts this process acts on: an interrupt it was started ignoring (under nohup,
// or SIGINT in a background job) stays ignored, and so never stops a write.
sigset_t heldInterrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&set, signo);
  }
  return set;
}

}  // namespace

DeferredSignals::DeferredSignals() {
  signal(SIGPIPE, SIG_IGN);
  const sigset_t set = heldInterrupts();
  blocked_ = sigprocmask(SIG_BLOCK, &set, nullptr) == 0;
}

DeferredSignals::~DeferredSignals() {
  if (!blocked_) return;
  // A signal that came meanwhile has had its effect: the write stopped at its safe point and
  // was undone, or it had already committed and said so. It is taken here, so the command
  // ends with its own status (0 for a write that is done) rather than by the signal.
  const sigset_t set = heldInterrupts();
  const timespec now{};
  while (sigtimedwait(&set, nullptr, &now) > 0) {
  }
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool signalPending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  const sigset_t held = heldInterrupts();
  for (int signo : {SIGINT, SIGTERM, SIGHUP})
    if (sigismember(&held, signo) == 1 && sigismember(&pending, signo) == 1) return true;
  return false;
}

}  // namespace store
