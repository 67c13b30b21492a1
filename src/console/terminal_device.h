// The real terminal as a console device (ncursesw).
#pragma once

#include <memory>

#include "console/device.h"

namespace console {

// Starts the terminal library on the controlling terminal. The terminal is
// restored when the device is destroyed and on SIGINT, SIGTERM and SIGHUP.
std::unique_ptr<Device> makeTerminalDevice();

}  // namespace console
