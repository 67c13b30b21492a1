// A device for fuzz targets: keys from a byte buffer under the scripted device's rules
// (a key counts as typed when the program waits for or tests for one; 0 and the next byte
// are one extended key), InputExhausted when they run out. Screens are not shown while
// keys are read, which keeps runs fast; the final screen is rendered once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "console/device.h"
#include "console/screen.h"

namespace fuzzsupport {

class KeyDevice : public console::Device {
 public:
  KeyDevice(const std::uint8_t* data, std::size_t size) : next_(data), end_(data + size) {}

  int peekKey(const console::Screen&) override {
    if (pending_.empty()) typeNextKey();
    return pending_.front();
  }
  int readKey(const console::Screen&) override {
    if (pending_.empty()) typeNextKey();
    int code = pending_.front();
    pending_.pop_front();
    return code;
  }
  void discardPending() override { pending_.clear(); }
  void pause(int, const console::Screen&) override {}
  void finish(const console::Screen& screen) override { finalText_ = screen.text().size(); }
  void ringBell() override {}

  std::size_t finalTextSize() const { return finalText_; }

 private:
  void typeNextKey() {
    if (next_ == end_) throw console::InputExhausted{};
    int code = *next_++;
    pending_.push_back(code);
    if (code == 0 && next_ != end_) pending_.push_back(*next_++);
  }

  const std::uint8_t* next_;
  const std::uint8_t* end_;
  std::deque<int> pending_;
  std::size_t finalText_ = 0;
};

}  // namespace fuzzsupport
