// Interrupts while the terminal is in program mode (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT). The handler only notes the signal; the device's key wait polls
// for it, restores the terminal and ends the process by the same signal.
#pragma once

#include <string>

namespace console {

// Installs the handlers. `emergencyReset` is what a second interrupt writes to
// the terminal, with the terminal modes saved before the library started,
// when the program did not reach a key wait after the first one.
void installInterruptHandlers(const std::string& emergencyReset);
// Puts the dispositions found at installation back.
void removeInterruptHandlers();
// The signal number of a noted interrupt, or 0.
int pendingInterrupt();
// Saves the terminal modes that a second interrupt restores; called before
// the terminal library changes them.
void saveTerminalModes();
// Ends the process by signal `signo` with its default action, so the parent
// sees how the program ended (a shell reports 128 + signo).
[[noreturn]] void endByInterrupt(int signo);

}  // namespace console
