// Program entry: a command when arguments are given; otherwise the terminal when there is
// one, else the key script on stdin.
#include "app/app.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

#include "app/main_menu.h"
#include "cli/cli.h"
#include "console/console.h"
#include "console/scripted_device.h"
#include "console/terminal_device.h"
#include "records/config_file.h"
#include "store/print_file.h"
#include "store/station_lock.h"

namespace app {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitNoTerminal = 1;
constexpr int kExitInputExhausted = 3;

// Runs the main menu on `device`; 0 after "5. Sair", 3 when the key script ran out.
int runOn(console::Device& device) {
  console::Console con(device,
                       [](std::string_view page) { return store::appendPrintPage(store::kPrintFileName, page).ok; });
  SessionState session;
  try {
    runMainMenu(con, session);
  } catch (const console::InputExhausted&) {
    con.finish();
    return kExitInputExhausted;
  }
  con.finish();
  return kExitDone;
}

int runAppWithoutCatching(int argc, char** argv) {
  store::clearLeftoversOf(records::kConfigFileName);  // a save of it killed half way left them
  // Any argument asks for a command; without one the program is the interactive logbook.
  if (argc > 1) return cli::runCli(argc, argv);
  if (!isatty(STDIN_FILENO)) {
    console::ScriptedDevice device(stdin, stdout);
    return runOn(device);
  }
  std::unique_ptr<console::Device> terminal;
  try {
    terminal = console::makeTerminalDevice();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "solanta: %s\n", e.what());
    return kExitNoTerminal;
  }
  return runOn(*terminal);
}

// Memory kept back from the start, given up the first time an allocation fails, so that the
// failure can still become an exception (whose own allocation needs memory) and the writers
// can unwind and say why. Without it, a program started with barely enough memory to load
// ends in std::terminate at its first failed allocation.
constexpr std::size_t kMemoryReserve = std::size_t{64} * 1024;
void* memoryReserve = nullptr;

void giveUpTheReserve() {
  std::free(memoryReserve);
  memoryReserve = nullptr;
  std::set_new_handler(nullptr);  // the next failure throws std::bad_alloc
}

void sayMemoryRanOut() {
  std::fputs("solanta: mem\xc3\xb3ria insuficiente; o que n\xc3\xa3o estava gravado ficou como era\n", stderr);
}

}  // namespace

// Memory that runs out anywhere ends the program with a message and status 1, never an
// abort: the exception unwinds through every writer, which undoes what it had not committed
// and removes its lock and temporary files, and through the screen, which gives the
// terminal back.
int runApp(int argc, char** argv) {
  memoryReserve = std::malloc(kMemoryReserve);
  if (memoryReserve == nullptr) {  // nothing has been looked at or written yet
    sayMemoryRanOut();
    return 1;
  }
  std::set_new_handler(giveUpTheReserve);
  try {
    return runAppWithoutCatching(argc, argv);
  } catch (const std::bad_alloc&) {
    sayMemoryRanOut();
    return 1;
  }
}

}  // namespace app
