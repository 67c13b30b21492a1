// Frames, the message area, the numeric field and yes/no answers.
#include "kit/screen_kit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "numbers/number_syntax.h"
#include "records/daily_record.h"

namespace kit {

namespace {

// Double-line frame glyphs, code page 850.
constexpr std::uint8_t kHorizontal = 205;
constexpr std::uint8_t kVertical = 186;
constexpr std::uint8_t kTopLeft = 201;
constexpr std::uint8_t kTopRight = 187;
constexpr std::uint8_t kBottomLeft = 200;
constexpr std::uint8_t kBottomRight = 188;

constexpr int kFieldWidth = 11;
constexpr int kLeftArrow = 75;  // second code of the left-arrow key

void putAt(console::Console& con, int column, int row, std::uint8_t code) {
  con.gotoXY(column, row);
  con.put(code);
}

// A comma is a decimal mark as much as the point: it is echoed as typed.
bool isNumberCharacter(int code) {
  return (code >= '0' && code <= '9') || code == '+' || code == '-' || code == '.' || code == ',';
}

}  // namespace

void openWindow(console::Console& con, const console::Rect& region) {
  con.setWindow(region.left, region.top, region.right, region.bottom);
}

void flushKeyboard(console::Console& con) { con.flushKeyboard(); }

// Every character goes to a cursor set just before it, so wrapping plays no part.
void drawFrame(console::Console& con, int left, int top, int right, int bottom) {
  if (left >= right || top >= bottom) return;
  for (int x = left; x < right; ++x) putAt(con, x, top, kHorizontal);
  putAt(con, right, top, kTopRight);
  for (int y = top + 1; y < bottom; ++y) putAt(con, right, y, kVertical);
  putAt(con, right, bottom, kBottomRight);
  for (int x = right - 1; x > left; --x) putAt(con, x, bottom, kHorizontal);
  putAt(con, left, bottom, kBottomLeft);
  for (int y = bottom - 1; y > top; --y) putAt(con, left, y, kVertical);
  putAt(con, left, top, kTopLeft);
}

void clearMessageArea(console::Console& con) {
  int column = con.whereX();
  int row = con.whereY();
  openWindow(con, kMessageArea);
  con.textBackground(kBlue);
  con.textColor(kWhite);
  con.clearWindow();
  openWindow(con, kWorkWindow);
  con.gotoXY(column, row);
  flushKeyboard(con);
}

void showDialogFrame(console::Console& con) {
  openWindow(con, kMenuArea);
  con.textBackground(kBlue);
  con.clearWindow();
  con.textColor(kWhite);
  drawFrame(con, 2, 1, 79, 21);
}

namespace {

// The field of readNumber and readReading; a reading field also takes the missing key.
std::optional<double> readField(console::Console& con, bool takesMissing) {
  const console::Rect caller = con.screen().window();
  const int row = con.whereY();
  const int fieldLeft = caller.left + con.whereX() - 1;
  const int fieldRow = caller.top + row - 1;
  con.setWindow(fieldLeft, fieldRow, std::min(fieldLeft + kFieldWidth - 1, console::kColumns), fieldRow);
  // The field is not cleared: what the screen showed there stays until overwritten.
  std::string text;
  bool markedMissing = false;
  // The missing mark replaces what was typed; an erase key takes the whole mark away.
  auto clearField = [&con] {
    con.gotoXY(1, 1);
    con.clearToLineEnd();
  };
  flushKeyboard(con);

  for (;;) {
    int code = con.readKey();
    bool extended = false;
    if (code == 0) {
      code = con.readKey();
      extended = true;
    }
    if (code == console::kKeyEnter) {
      if (text.empty() && !markedMissing) return std::nullopt;
      break;
    }
    const bool erase = code == console::kKeyBackspace || (extended && code == kLeftArrow);
    if (takesMissing && code == kMissingKey) {
      clearField();
      con.write(kMissingMark);
      text.clear();
      markedMissing = true;
    } else if (markedMissing) {
      if (erase) {
        clearField();
        markedMissing = false;
      }
    } else if (isNumberCharacter(code)) {
      if (text.size() < kFieldTextLimit) {
        con.put(static_cast<std::uint8_t>(code));
        text += static_cast<char>(code);
      }
    } else if (erase && !text.empty()) {
      con.gotoXY(con.whereX() - 1, con.whereY());  // ignored at the field's first column
      con.clearToLineEnd();
      text.pop_back();
    }
  }

  std::optional<double> number = markedMissing ? records::kMissing : numbers::parseFieldNumber(text);
  if (!number) return std::nullopt;
  openWindow(con, kWorkWindow);
  con.gotoXY(1, row + 1);
  return number;
}

}  // namespace

std::optional<double> readNumber(console::Console& con) { return readField(con, false); }

std::optional<double> readReading(console::Console& con) { return readField(con, true); }

char readAnswer(console::Console& con) {
  std::string line = con.readLine();
  if (line.empty()) return static_cast<char>(console::kKeyEnter);
  char first = line.front();
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
  return first;
}

}  // namespace kit
