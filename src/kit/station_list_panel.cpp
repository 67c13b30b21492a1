// The station-file box: five names a row, right-aligned in 12 columns, scrolling when full.
#include "kit/station_list_panel.h"

#include "console/cp850.h"
#include "records/station_file.h"
#include "kit/file_names.h"
#include "kit/screen_kit.h"

namespace kit {

namespace {

constexpr console::Rect kNameWindow{7, 14, 74, 21};  // inside the frame: 68 columns, 8 rows
constexpr std::size_t kNameWidth = 12;
constexpr int kNamesPerRow = 5;

}  // namespace

void showStationFileList(console::Console& con, const std::vector<std::string>& names) {
  const int column = con.whereX();
  const int row = con.whereY();

  kit::openWindow(con, kit::kMessageArea);
  con.textBackground(kit::kCyan);
  con.clearWindow();
  con.textColor(kit::kWhite);
  kit::drawFrame(con, 2, 1, 71, 11);
  con.gotoXY(5, 1);
  con.write(console::cp(" Arquivos já existentes: "));

  // Two leading spaces, five fields of 13 and three trailing spaces fill the 68 columns
  // exactly, so every row starts with the two spaces; a longer name pushes its row along.
  kit::openWindow(con, kNameWindow);
  con.write("  ");
  int written = 0;
  for (const std::string& name : names) {
    std::string shown = displayName(name);  // CP850; every code has a glyph
    if (shown.size() < kNameWidth) con.write(std::string(kNameWidth - shown.size(), ' '));
    con.write(shown);
    con.write(" ");
    if (++written % kNamesPerRow == 0) con.write("   ");
  }

  con.textBackground(kit::kBlue);
  con.textColor(kit::kWhite);
  kit::openWindow(con, kit::kWorkWindow);
  con.gotoXY(column, row);
  kit::flushKeyboard(con);
}

void listStationFiles(console::Console& con, const std::string& directory) {
  showStationFileList(con, records::listStationFileNames(directory));
}

}  // namespace kit
