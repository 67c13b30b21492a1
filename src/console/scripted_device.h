// A device driven by a key script: key codes come as bytes from an input file,
// and every screen the user would look at goes as text to an output file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>

#include "console/device.h"

namespace console {

// Input: one byte per key code (an extended key is 0 and its second code;
// Enter 13, backspace 8, the print key 16; text as CP850 bytes).
// Output: each time the program starts waiting for a key with a screen that
// changed since it was last shown, a line holding only a form feed, then the
// 25 rows as UTF-8, trailing blanks trimmed, each ended by "\n". No control
// sequences, no terminal needed.
//
// A scripted key counts as typed when the program waits for a key or tests for
// one; so discarding pending keys drops only a key that a test saw and left
// unread (or the second code of an extended key whose 0 was already read).
class ScriptedDevice : public Device {
 public:
  ScriptedDevice(std::FILE* input, std::FILE* output) : input_(input), output_(output) {}

  int peekKey(const Screen& screen) override;
  int readKey(const Screen& screen) override;
  void discardPending() override { pending_.clear(); }
  void pause(int, const Screen&) override {}  // scripted runs never wait
  // Shows the final screen, unless it is the one shown last.
  void finish(const Screen& screen) override { show(screen); }
  // A BEL byte on standard error: the screens on the output stay as they are.
  void ringBell() override;

 private:
  void show(const Screen& screen);
  // Moves one whole key (both codes of an extended key) from the input to the
  // pending queue; shows the screen and throws InputExhausted when input has run out.
  void typeNextKey(const Screen& screen);

  std::FILE* input_;
  std::FILE* output_;
  std::deque<int> pending_;
  std::optional<std::uint64_t> shownGeneration_;
};

}  // namespace console
