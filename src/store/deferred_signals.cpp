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

struct Held {
  bool taken = false;
  struct sigaction before {};
};
std::array<Held, kInterrupts.size()> held;

}  // namespace

DeferredSignals::DeferredSignals() {
  signal(SIGPIPE, SIG_IGN);
  interruptCame = 0;
  for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
    Held& interrupt = held[i];
    interrupt.taken = false;
    // An interrupt the process was started ignoring (under nohup, or SIGINT in a background
    // job) stays ignored, and so never stops a write.
    if (sigaction(kInterrupts[i], nullptr, &interrupt.before) != 0 || interrupt.before.sa_handler == SIG_IGN)
      continue;
    struct sigaction note {};
    note.sa_handler = noteInterrupt;
    sigemptyset(&note.sa_mask);
    // Reads, writes and lock waits go on where they were; the writer stops at its next safe
    // point instead.
    note.sa_flags = SA_RESTART;
    interrupt.taken = sigaction(kInterrupts[i], &note, nullptr) == 0;
  }
}

DeferredSignals::~DeferredSignals() {
  // A signal that came meanwhile has had its effect: the write stopped at its safe point and
  // was undone, or it had already committed and said so. The command ends with its own
  // status (0 for a write that is done) rather than by the signal.
  for (std::size_t i = 0; i < kInterrupts.size(); ++i)
    if (held[i].taken) sigaction(kInterrupts[i], &held[i].before, nullptr);
}

bool signalPending() { return interruptCame != 0; }

}  // namespace store
