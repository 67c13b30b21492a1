// The console the program draws on and reads from: the screen model plus a
// device, with the keyboard rules every screen relies on (flush, pending
// key, line input with echo) and the screen-print key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/device.h"
#include "console/screen.h"

namespace console {

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyPrint = 16;  // Ctrl-P: prints the screen, never reaches the program

// Where the screen-print key sends the screen: true when the page was printed whole. The
// application supplies it (the print file of the file store); without one the key only
// rings the bell.
using PagePrinter = std::function<bool(std::string_view page)>;

class Console {
 public:
  explicit Console(Device& device, PagePrinter printer = {});

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Drawing, forwarded to the screen model.
  void setWindow(int left, int top, int right, int bottom) { screen_.setWindow(left, top, right, bottom); }
  void gotoXY(int column, int row) { screen_.gotoXY(column, row); }
  int whereX() const { return screen_.cursorColumn(); }
  int whereY() const { return screen_.cursorRow(); }
  void textColor(int colour) { screen_.setTextColor(colour); }
  void textBackground(int colour) { screen_.setBackground(colour); }
  void put(std::uint8_t code) { screen_.put(code); }
  void write(std::string_view cp850) { screen_.write(cp850); }
  void writeLine(std::string_view cp850 = {}) { screen_.writeLine(cp850); }
  void lineEnd() { screen_.lineEnd(); }
  void clearWindow() { screen_.clearWindow(); }
  void clearToLineEnd() { screen_.clearToLineEnd(); }

  // Keyboard.
  int readKey();         // one key code, waiting; the print key is handled here
  void waitForKey();     // waits until a key is pending and leaves it unread
  void flushKeyboard();  // discards every pending key code
  // One typed line with echo at the cursor in the current colours, ended by
  // Enter (which writes a line end); backspace edits; at most `limit` bytes.
  std::string readLine(std::size_t limit = 255);
  void pause(int milliseconds);

  // Hands the screen to the printer (the screen-print key); the bell rings when it fails.
  void printScreen();
  // The program ends: the device shows the final screen.
  void finish();

 private:
  void eraseBehindCursor();

  Device& device_;
  Screen screen_;
  PagePrinter printer_;
  bool afterExtendedPrefix_ = false;  // the next code is the second code of an extended key
};

}  // namespace console
