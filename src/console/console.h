// The console the program draws on and reads from: the screen model plus a
// device, with the keyboard rules every screen relies on (flush, pending
// key, line input with echo) and the screen-print key.
#pragma once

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

class Console {
 public:
  // `printFile` is where the screen-print key appends the screen.
  explicit Console(Device& device, std::string printFile = "solanta-impressao.txt");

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
  int readKey();               // one key code, waiting; the print key is handled here
  void waitForKey();           // waits until a key is pending and leaves it unread
  void flushKeyboard();        // discards every pending key code
  // One typed line with echo at the cursor in the current colours, ended by
  // Enter (which writes a line end); backspace edits; at most `limit` bytes.
  std::string readLine(std::size_t limit = 255);
  void pause(int milliseconds);

  // Appends the screen to the print file (the screen-print key).
  void printScreen();
  // The program ends: the device shows the final screen.
  void finish();

 private:
  void eraseBehindCursor();

  Device& device_;
  Screen screen_;
  std::string printFile_;
  bool afterExtendedPrefix_ = false;  // the next code is the second code of an extended key
};

}  // namespace console
