// Placeholder until the ncursesw device lands.
#include "console/terminal_device.h"

#include <stdexcept>

namespace console {

std::unique_ptr<Device> makeTerminalDevice() {
  throw std::runtime_error("terminal device not built yet");
}

}  // namespace console
