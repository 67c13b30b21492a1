// Blocking the interrupt signals around a write, and asking whether one came.
#include "store/deferred_signals.h"

#include <signal.h>

#include <initializer_list>

namespace store {

namespace {

sigset_t interrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signo);
  return set;
}

}  // namespace

DeferredSignals::DeferredSignals() {
  signal(SIGPIPE, SIG_IGN);
  const sigset_t set = interrupts();
  sigset_t before;
  blocked_ = sigprocmask(SIG_BLOCK, &set, &before) == 0;
}

DeferredSignals::~DeferredSignals() {
  if (!blocked_) return;
  const sigset_t set = interrupts();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);  // a waiting signal is delivered here
}

bool signalPending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (int signo : {SIGINT, SIGTERM, SIGHUP})
    if (sigismember(&pending, signo) == 1) return true;
  return false;
}

}  // namespace store
