// SIGINT, SIGTERM and SIGHUP held back while a command-line write is under way, so that one
// ends the command only at a safe point: between days before the commit (the write is then
// undone, status 1) or after it (the command has said what it stored, status 0).
#pragma once

namespace store {

// From construction to the process's end those signals only leave a note (those the process
// was started ignoring stay ignored), which the writer reads at its safe points; once the
// object goes, the write having stopped at such a point, the command writes its last byte
// and ends with its own status, never by the signal. For the command line, which ends after
// its one write; the screens never take it.
// SIGPIPE is ignored from construction on: output to a closed pipe is a failed write the
// command reports, never a kill between the commit and its report.
class DeferredSignals {
 public:
  DeferredSignals();
  ~DeferredSignals();
  DeferredSignals(const DeferredSignals&) = delete;
  DeferredSignals& operator=(const DeferredSignals&) = delete;
};

// True when one of those signals is waiting: a writer stops at its next safe point.
bool signalPending();

}  // namespace store
