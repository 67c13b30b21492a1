// The scripted device: when keys count as typed, and the screens it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/scripted_device.h"

using console::Console;
using console::ScriptedDevice;

namespace {

// A scripted device over in-memory input and output.
class Scripted : public ::testing::Test {
 protected:
  void start(const std::string& keys) {
    // The stream reads straight from this buffer, so the keys are kept in a member that outlives
    // in_.
    keys_ = keys;
    // With no keys, one byte is opened, the string's terminating NUL, because a zero-length buffer
    // is not accepted everywhere. The read below consumes it.
    in_ = fmemopen(keys_.data(), keys_.size() ? keys_.size() : 1, "r");
    if (keys_.empty()) std::fgetc(in_);  // an empty script: position at the end
    out_ = open_memstream(&outBuffer_, &outSize_);
    device_.emplace(in_, out_);
    console_.emplace(*device_);
  }
  std::string output() {
    // A memory stream updates outBuffer_ and outSize_ only on a flush or close.
    std::fflush(out_);
    return std::string(outBuffer_, outSize_);
  }
  void TearDown() override {
    // Users go before what they use: console, device, streams. The buffer is freed last because
    // closing out_ may still write to it.
    console_.reset();
    device_.reset();
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    std::free(outBuffer_);
  }
  Console& con() { return *console_; }

  std::string keys_;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  char* outBuffer_ = nullptr;
  std::size_t outSize_ = 0;
  std::optional<ScriptedDevice> device_;
  std::optional<Console> console_;
};

// The expected form of one written screen: a form feed line, then 25 rows, of which 24 are empty
// here.
std::string page(const std::string& firstRow) { return "\f\n" + firstRow + "\n" + std::string(24, '\n'); }

}  // namespace

TEST_F(Scripted, PeekTypesOneKeyThatAFlushThenDiscards) {
  start("12");
  con().waitForKey();
  con().flushKeyboard();
  EXPECT_EQ(con().readKey(), '2');
}

TEST_F(Scripted, FlushWithoutAPeekDiscardsNothing) {
  start("12");
  con().flushKeyboard();
  EXPECT_EQ(con().readKey(), '1');
  EXPECT_EQ(con().readKey(), '2');
}

TEST_F(Scripted, PeekTypesAnExtendedKeyWhole) {
  // The explicit length keeps the leading NUL. If the peek took only that, the flush would leave
  // ';' to be read before '5'.
  start(std::string("\0;5", 3));
  con().waitForKey();
  con().flushKeyboard();  // both codes of F1 go
  EXPECT_EQ(con().readKey(), '5');
}

TEST_F(Scripted, WritesAChangedScreenEachTimeAKeyIsAwaited) {
  start("abc");
  con().write("one");
  con().readKey();
  // Of the four points where a screen could be written, only the first and third find a change,
  // hence two pages.
  con().readKey();  // unchanged: not written again
  con().write("s");
  con().readKey();
  con().finish();   // unchanged since last written
  EXPECT_EQ(output(), page("one") + page("ones"));
}

TEST_F(Scripted, FinishWritesTheFinalScreen) {
  start("a");
  con().readKey();
  con().write("bye");
  con().finish();
  EXPECT_EQ(output(), page("") + page("bye"));
}

TEST_F(Scripted, EndOfInputWritesTheScreenAndThrows) {
  start("");
  con().write("last");
  // The screen must be written before the throw, or the last state would be lost.
  EXPECT_THROW(con().readKey(), console::InputExhausted);
  EXPECT_EQ(output(), page("last"));
}

TEST_F(Scripted, PausesDoNotWriteScreens) {
  start("a");
  con().write("x");
  con().pause(50);
  EXPECT_EQ(output(), "");
}

TEST_F(Scripted, OutputHoldsNoControlBytes) {
  start("a");
  con().write(std::string("\x1b[2J\a\r\x0c\x00\x10", 9));
  con().readKey();
  std::string out = output();
  ASSERT_EQ(out.substr(0, 2), "\f\n");
  // Unsigned, so that bytes from 0x80 up do not compare as negative. A form feed from the data
  // would fail here, since the page's own one is cut off.
  for (unsigned char c : out.substr(2)) EXPECT_TRUE(c >= 0x20 || c == '\n') << int(c);
}
