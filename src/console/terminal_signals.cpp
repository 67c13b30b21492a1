// Interrupt handlers of the terminal device: note the signal, restore on a second one.
#include "console/terminal_signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace console {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kInterruptCount = sizeof kInterrupts / sizeof kInterrupts[0];

volatile sig_atomic_t gPending = 0;
struct sigaction gPrevious[kInterruptCount];
bool gInstalled = false;

termios gSavedModes;
bool gHaveSavedModes = false;
char gEmergencyReset[256];
std::size_t gEmergencyResetLength = 0;

// Only async-signal-safe calls here.
void onInterrupt(int signo) {
  if (gPending == 0) {
    gPending = signo;
    return;
  }
  // A second interrupt: the program is not waiting for a key, so put the
  // terminal back here and end at once.
  if (gHaveSavedModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &gSavedModes);
  ssize_t ignored = write(STDOUT_FILENO, gEmergencyReset, gEmergencyResetLength);
  (void)ignored;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signo, &fallback, nullptr);
  raise(signo);
}

}  // namespace

void saveTerminalModes() { gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0; }

void installInterruptHandlers(const std::string& emergencyReset) {
  gEmergencyResetLength = std::min(emergencyReset.size(), sizeof gEmergencyReset);
  std::copy_n(emergencyReset.data(), gEmergencyResetLength, gEmergencyReset);
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  for (int signo : kInterrupts) sigaddset(&action.sa_mask, signo);
  // No SA_RESTART: a blocking read returns, and the key wait sees the signal.
  action.sa_flags = 0;
  for (int i = 0; i < kInterruptCount; ++i) {
    sigaction(kInterrupts[i], &action, &gPrevious[i]);
    // A signal ignored by inheritance (nohup, a background job) stays ignored.
    if (gPrevious[i].sa_handler == SIG_IGN) sigaction(kInterrupts[i], &gPrevious[i], nullptr);
  }
  gInstalled = true;
}

void removeInterruptHandlers() {
  if (!gInstalled) return;
  for (int i = 0; i < kInterruptCount; ++i) sigaction(kInterrupts[i], &gPrevious[i], nullptr);
  gInstalled = false;
}

int pendingInterrupt() { return gPending; }

void endByInterrupt(int signo) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signo, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signo);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signo);
  std::_Exit(128 + signo);  // the signal was ignored by inheritance: end all the same
}

}  // namespace console
