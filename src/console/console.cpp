// The keyboard rules every screen relies on, and the screen-print key.
#include "console/console.h"

#include <utility>

namespace console {

Console::Console(Device& device, PagePrinter printer) : device_(device), printer_(std::move(printer)) {}

int Console::readKey() {
  for (;;) {
    int code = device_.readKey(screen_);
    if (afterExtendedPrefix_) {  // second code of an extended key: never the print key
      afterExtendedPrefix_ = false;
      return code;
    }
    if (code == 0) {
      afterExtendedPrefix_ = true;
      return code;
    }
    if (code == kKeyPrint) {
      printScreen();
      continue;
    }
    return code;
  }
}

void Console::waitForKey() {
  while (!afterExtendedPrefix_ && device_.peekKey(screen_) == kKeyPrint) {
    device_.readKey(screen_);
    printScreen();
  }
  if (afterExtendedPrefix_) device_.peekKey(screen_);
}

void Console::flushKeyboard() {
  device_.discardPending();
  // A second code still pending after its 0 was read is gone with the rest.
  afterExtendedPrefix_ = false;
}

std::string Console::readLine(std::size_t limit) {
  std::string line;
  for (;;) {
    int code = readKey();
    if (code == 0) {  // extended keys have no meaning in a typed line
      readKey();
      continue;
    }
    if (code == kKeyEnter) {
      lineEnd();
      return line;
    }
    if (code == kKeyBackspace) {
      if (!line.empty()) {
        line.pop_back();
        eraseBehindCursor();
      }
      continue;
    }
    if (code < 0x20 || code == 0x7F) continue;  // other control codes are not text
    if (line.size() >= limit) continue;
    line += static_cast<char>(code);
    screen_.put(static_cast<std::uint8_t>(code));
  }
}

// Backspace in a typed line: the cursor steps back, over a wrap if need be, and blanks that cell.
void Console::eraseBehindCursor() {
  int column = screen_.cursorColumn();
  int row = screen_.cursorRow();
  if (column > 1) {
    --column;
  } else if (row > 1) {
    column = screen_.window().width();
    --row;
  } else {
    return;
  }
  screen_.gotoXY(column, row);
  screen_.put(' ');
  screen_.gotoXY(column, row);
}

void Console::pause(int milliseconds) { device_.pause(milliseconds, screen_); }

// A page is the 25 lines of text; it goes whole or not at all: when the printer cannot take
// it the bell rings and the program goes on with its screen as it was.
void Console::printScreen() {
  if (!printer_ || !printer_(screen_.text())) device_.ringBell();
}

void Console::finish() { device_.finish(screen_); }

}  // namespace console
