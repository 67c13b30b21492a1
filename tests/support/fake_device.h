// In-process test device: keys from a byte string, with the scripted device's
// rule that a key counts as typed only when the program waits or tests for it.
// Keeps a text copy of every screen shown and the pauses asked for.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/device.h"

namespace testsupport {

class FakeDevice : public console::Device {
 public:
  explicit FakeDevice(std::string_view keys = {}) { type(keys); }

  // Adds key bytes at the end of the script (0 then a code for an extended key).
  void type(std::string_view keys) {
    for (char c : keys) script_.push_back(static_cast<unsigned char>(c));
  }

  int peekKey(const console::Screen& screen) override {
    show(screen);
    if (pending_.empty()) typeNextKey();
    return pending_.front();
  }
  int readKey(const console::Screen& screen) override {
    show(screen);
    if (pending_.empty()) typeNextKey();
    int code = pending_.front();
    pending_.pop_front();
    return code;
  }
  void discardPending() override {
    discarded += pending_.size();
    pending_.clear();
    ++flushes;
  }
  void pause(int milliseconds, const console::Screen&) override { pauses.push_back(milliseconds); }
  void finish(const console::Screen& screen) override {
    show(screen);
    finished = true;
  }
  void ringBell() override { ++bells; }

  // Key bytes not yet typed.
  std::size_t keysLeft() const { return script_.size(); }

  std::vector<std::string> screens;  // text of every screen shown while waiting
  std::vector<int> pauses;
  std::size_t discarded = 0;  // key codes dropped by discardPending
  int flushes = 0;
  bool finished = false;
  int bells = 0;

 private:
  void typeNextKey() {
    if (script_.empty()) throw console::InputExhausted{};
    int code = script_.front();
    script_.pop_front();
    pending_.push_back(code);
    if (code == 0 && !script_.empty()) {
      pending_.push_back(script_.front());
      script_.pop_front();
    }
  }
  void show(const console::Screen& screen) {
    if (shown_ == screen.generation()) return;
    shown_ = screen.generation();
    screens.push_back(screen.text());
  }

  std::deque<int> script_;
  std::deque<int> pending_;
  std::optional<std::uint64_t> shown_;
};

}  // namespace testsupport
