// The title bar and the common layout and reading of every menu screen.
#include "kit/menu_screen.h"

#include "console/cp850.h"
#include "kit/screen_kit.h"

namespace kit {

namespace {

constexpr int kOptionSpacing = 3;
constexpr int kMenuPause = 50;  // ms, after the chosen digit is echoed

}  // namespace

void showTitleBar(console::Console& con) {
  con.textBackground(kBlack);
  con.clearWindow();
  con.textColor(kWhite);
  openWindow(con, kTitleBar);
  con.textBackground(kCyan);
  con.clearWindow();
  con.textColor(kWhite);
  con.write(console::cp(kTitleProduct));
  con.textColor(kBlue);
  con.write(console::cp(kTitleSubtitle));
  con.textColor(kWhite);
}

int showMenuScreen(console::Console& con, const MenuScreen& menu) {
  openWindow(con, kStatusLine);
  con.textBackground(kCyan);
  con.clearWindow();
  con.textColor(kWhite);
  con.write(console::cp(kMenuHeader));

  showDialogFrame(con);  // the blue menu area and its outer frame
  drawFrame(con, menu.boxLeft, menu.boxTop, menu.boxRight, menu.boxBottom);
  int row = menu.firstOptionRow;
  for (std::string_view option : menu.options) {
    con.gotoXY(menu.optionColumn, row);
    con.write(console::cp(option));
    row += kOptionSpacing;
  }
  drawFrame(con, 48, 17, 69, 19);
  con.gotoXY(50, 18);
  con.textColor(kYellow);
  con.write(console::cp(kMenuPrompt));

  flushKeyboard(con);
  const int lastDigit = '0' + static_cast<int>(menu.options.size());
  int code;
  do code = con.readKey();
  while (code < '1' || code > lastDigit);
  con.put(static_cast<std::uint8_t>(code));
  con.pause(kMenuPause);
  return code - '0';
}

}  // namespace kit
