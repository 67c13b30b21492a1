// Holding the interrupt signals back around a write, and asking whether one came.
#include "store/deferred_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace store {

namespace {

constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};

// Set by the handler while a write is under way; read between days, so it must cost no
// system call (an import asks once a day).
volatile std::sig_atomic_t interruptCame = 0;

extern "C" void noteInterrupt(int) { interruptCame = 1; }


}  // namespace

DeferredSignals::DeferredSignals() {
  signal(SIGPIPE, SIG_IGN);
  interruptCame = 0;
  for (int signo : kInterrupts) {
    // An interrupt the process was started ignoring (under nohup, or SIGINT in a background
    // job) stays ignored, and so never stops a write.
    struct sigaction before {};
    if (sigaction(signo, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction note {};
    note.sa_handler = noteInterrupt;
    sigemptyset(&note.sa_mask);
    // Reads, writes and lock waits go on where they were; the writer stops at its next safe
    // point instead.
    note.sa_flags = SA_RESTART;
    sigaction(signo, &note, nullptr);
  }
}

DeferredSignals::~DeferredSignals() {
  // The handlers stay: a signal that comes between here and the process's end (its report
  // still being written, the exit itself) would otherwise end it by the signal after the
  // write is done, and a script would retry what is stored. One that came meanwhile has had
  // its effect (the write stopped at its safe point and was undone, or it had committed and
  // said so), and the command ends with its own status.
}

bool signalPending() { return interruptCame != 0; }

}  // namespace store
