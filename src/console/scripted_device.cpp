// The scripted device: keys from a byte stream, screens to a text stream.
#include "console/scripted_device.h"

namespace console {

int ScriptedDevice::peekKey(const Screen& screen) {
  show(screen);
  // Returns only with at least one code queued, or throws, so front() never meets an empty queue.
  if (pending_.empty()) typeNextKey(screen);
  return pending_.front();
}

int ScriptedDevice::readKey(const Screen& screen) {
  show(screen);
  if (pending_.empty()) typeNextKey(screen);
  int code = pending_.front();
  pending_.pop_front();
  return code;
}

void ScriptedDevice::typeNextKey(const Screen& screen) {
  int code = std::fgetc(input_);
  if (code == EOF) {
    show(screen);
    throw InputExhausted{};
  }
  pending_.push_back(code);
  // Bytes 0, 72 are queued together: one readKey returns 0, the next 72 without touching the
  // input. A 0 at the very end of input stays queued alone.
  if (code != 0) return;
  int second = std::fgetc(input_);
  if (second != EOF) pending_.push_back(second);
}

void ScriptedDevice::show(const Screen& screen) {
  // The empty optional differs from any generation, even 0, so the first call always prints.
  if (shownGeneration_ == screen.generation()) return;
  shownGeneration_ = screen.generation();
  std::fputs("\f\n", output_);
  std::string text = screen.text();
  std::fwrite(text.data(), 1, text.size(), output_);
  std::fflush(output_);
}

void ScriptedDevice::ringBell() {
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace console
