// The box of existing station files: layout, scrolling, colours and what it leaves behind.
#include "kit/station_list_panel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

using testsupport::matchesGolden;
using testsupport::screenRow;

namespace {

// A dialog screen waiting for the location: the blue menu area with its frame, a label in
// the work window and the cursor behind it.
struct LocationDialog {
  // Each test builds its own dialog, so scrolling, colours and the discard count start afresh
  // every time.
  LocationDialog() : device("x"), con(device) {
    kit::showDialogFrame(con);
    kit::openWindow(con, kit::kWorkWindow);
    con.lineEnd();
    con.write("   Local: ");
    con.waitForKey();  // the user has typed a key ahead: the box must discard it
  }
  std::string screen() const { return con.screen().text(); }

  // Declared before the console, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  testsupport::FakeDevice device;
  console::Console con;
};

// Numbers start at 1, and the names grow from Posto9.agm to Posto10.agm, so right alignment has
// two lengths to cope with. A count of 0 gives an empty list.
std::vector<std::string> numberedNames(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Posto" + std::to_string(i) + ".agm");
  return names;
}

}  // namespace

TEST(StationListPanel, ShowsFiveNamesARowRightAlignedAndLongNamesWhole) {
  LocationDialog dialog;
  // One name holds an escape sequence, so the golden screen also fixes how control bytes in a file
  // name are drawn.
  kit::showStationFileList(dialog.con, {"Config.agm", "Rio.agm", "Ribeirão.agm", "Fazenda Boa Vista.agm",
                                            "Sul.agm", "Norte.agm", "a\x1b[2J.agm", "Leste.agm"});
  EXPECT_TRUE(matchesGolden(dialog.screen(), "kit", "list_long_name"));
}

TEST(StationListPanel, ScrollsOneRowAtATimeOnceTheWindowIsFull) {
  LocationDialog dialog;
  // At five names a row, 47 names fill nine rows and leave two names for a tenth.
  kit::showStationFileList(dialog.con, numberedNames(47));  // ten rows in an eight-row window
  EXPECT_TRUE(matchesGolden(dialog.screen(), "kit", "list_scrolled"));
}

TEST(StationListPanel, WithoutFilesShowsOnlyTheTitle) {
  LocationDialog dialog;
  kit::showStationFileList(dialog.con, {});
  EXPECT_TRUE(matchesGolden(dialog.screen(), "kit", "list_empty"));
}

TEST(StationListPanel, IsWhiteOnCyanAndLeavesTheWorkWindowAsItWas) {
  LocationDialog dialog;
  kit::showStationFileList(dialog.con, numberedNames(47));  // scrolled rows too
  const console::Screen& screen = dialog.con.screen();
  // Checks each cell, blank ones included, since rows brought in by scrolling could take the wrong
  // colours. ASSERT stops at the first bad cell instead of reporting hundreds.
  for (int row = 12; row <= 22; ++row)
    for (int column = 5; column <= 76; ++column) {
      ASSERT_EQ(screen.at(column, row).background, kit::kCyan) << column << "," << row;
      ASSERT_EQ(screen.at(column, row).text, kit::kWhite) << column << "," << row;
    }
  // These two cells lie just outside opposite corners of the box, left of column 5 and right of
  // column 76, and show that the cyan does not spill over.
  EXPECT_EQ(screen.at(4, 12).background, kit::kBlue);
  EXPECT_EQ(screen.at(77, 22).background, kit::kBlue);
  EXPECT_EQ(screen.window(), kit::kWorkWindow);
  // The ten characters of the label leave the cursor in column 11, and the line end before it
  // accounts for row 2.
  EXPECT_EQ(dialog.con.whereX(), 11);
  EXPECT_EQ(dialog.con.whereY(), 2);
  EXPECT_EQ(screen.background(), kit::kBlue);
  EXPECT_EQ(screen.textColor(), kit::kWhite);
  // The one key typed ahead in the dialog's constructor.
  EXPECT_EQ(dialog.device.discarded, 1u);
}

TEST(StationListPanel, ListsTheAgmFilesOfTheDirectoryConfigIncluded) {
  testing_support::TempDir dir;
  for (const char* name : {"Config.agm", "Rio.agm", "notas.txt"}) testing_support::writeBytes(dir.file(name), "");
  // A directory whose name ends in .agm: matching the extension alone would list it, so the
  // entry's type has to count too.
  ASSERT_EQ(::mkdir(dir.file("Pasta.agm").c_str(), 0755), 0);
  LocationDialog dialog;
  kit::listStationFiles(dialog.con, dir.path());
  std::string names = screenRow(dialog.screen(), 14);
  // Both patterns are 13 characters long, the name pushed right and followed by one space: 2 + 10
  // + 1 for Config.agm, 5 + 7 + 1 for Rio.agm.
  EXPECT_NE(names.find("  Config.agm "), std::string::npos) << names;
  EXPECT_NE(names.find("     Rio.agm "), std::string::npos) << names;
  EXPECT_EQ(names.find("Pasta"), std::string::npos) << names;
  EXPECT_EQ(names.find("notas"), std::string::npos) << names;
  // Two files fit in the first row, so the next one must be blank between the borders.
  EXPECT_EQ(screenRow(dialog.screen(), 15), " ║   ║" + std::string(68, ' ') + "║   ║");
}
