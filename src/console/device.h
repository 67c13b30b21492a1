// What the console needs from a keyboard-and-display device. Two devices:
// the real terminal (terminal_device) and the scripted one used by tests.
#pragma once

#include "console/screen.h"

namespace console {

// Thrown by the scripted device when a key is needed and its input has run out;
// the program then shows its last screen and ends with exit status 3.
struct InputExhausted {};

class Device {
 public:
  virtual ~Device() = default;
  // Waits until a key code is pending and returns it without taking it.
  // The device shows the screen first, if it changed.
  virtual int peekKey(const Screen& screen) = 0;
  // Waits for a key code and takes it (0-255; an extended key is 0, then its code).
  virtual int readKey(const Screen& screen) = 0;
  // Discards every key code already pending (typed ahead).
  virtual void discardPending() = 0;
  virtual void pause(int milliseconds, const Screen& screen) = 0;
  // The program ends: the device leaves the final screen visible.
  virtual void finish(const Screen& screen) = 0;
  // Signals a failure without changing the screen (the terminal bell).
  virtual void ringBell() = 0;
};

}  // namespace console
