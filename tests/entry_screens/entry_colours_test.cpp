// Colours of the data-entry screens: white questions and messages, light cyan values of the
// day in "Arquiva Dados", the green date block of the results; run in process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <initializer_list>
#include <string>

#include "console/console.h"
#include "entry_screens/append_days.h"
#include "entry_screens/start_station_file.h"
#include "entry_session.h"
#include "entry_screens/entry_state.h"
#include "kit/screen_kit.h"
#include "support/fake_device.h"
#include "support/temp_dir.h"

namespace {

using kit::kGreen;
using kit::kLightCyan;
using kit::kWhite;

struct ColourAt {
  int column, row;  // screen coordinates of the first glyph of `what`
  int colour;
  const char* what;
};

class EntryColours : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    testing_support::writeBytes("Config.agm", std::string(entrysession::kConfig));
    testing_support::writeBytes(
        "Rio.agm", entrysession::storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9950000000E+03"));
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous_), 0); }

  // Runs a dialog on `keys` and checks the colours of the screen it leaves.
  template <typename Dialog>
  void expectColours(Dialog dialog, const std::string& keys, std::initializer_list<ColourAt> cells) {
    testsupport::FakeDevice device(keys);
    console::Console con(device);
    screens::EntryState state;
    dialog(con, state);
    for (const ColourAt& c : cells)
      EXPECT_EQ(con.screen().at(c.column, c.row).text, c.colour) << c.what << "\n" << con.screen().text();
  }

  testing_support::TempDir dir_;
  char previous_[4096] = {};
};

TEST_F(EntryColours, IniciaArquivo) {
  const std::string location = "Novo\r ";  // a new file: Rio.agm would first ask to be replaced
  expectColours(screens::startStationFileDialog, location + entrysession::date("32", "1", "1995") + "x",
                {{7, 4, kWhite, "Data:"}, {9, 5, kWhite, "dia"}, {12, 5, kWhite, "typed day"},
                 {4, 10, kWhite, "message A"}});
  expectColours(screens::startStationFileDialog,
                location + entrysession::date("1", "1", "1995") + entrysession::kReadings + "N\rN\r",
                {{6, 5, kLightCyan, "first label"}, {26, 20, kLightCyan, "last value"},
                 {37, 5, kGreen, "Data:"}, {44, 8, kGreen, "year"},
                 {37, 10, kWhite, "save question"}, {37, 11, kWhite, "continue question"}});
}

TEST_F(EntryColours, ArquivaDados) {
  const std::string opening = "Rio\rS\r";
  expectColours(screens::appendDaysDialog, opening + entrysession::date("2", "1", "1996") + "x",
                {{47, 4, kWhite, "ultima data catalogada:"}, {47, 5, kLightCyan, "last stored Data:"},
                 {53, 6, kLightCyan, "last stored day"}, {7, 4, kLightCyan, "Data:"},
                 {9, 5, kLightCyan, "dia"}, {13, 5, kLightCyan, "typed day"},
                 {4, 10, kLightCyan, "votar message"}, {42, 12, kWhite, "box heading"},
                 {52, 13, kLightCyan, "DATA:"}, {58, 14, kLightCyan, "expected day"}});
  // An empty second reading ends the dialog with the first one on screen.
  expectColours(screens::appendDaysDialog, opening + entrysession::date("1", "1", "1996") + "25\r\r",
                {{6, 9, kLightCyan, "reading prompt"}, {25, 9, kLightCyan, "typed reading"}});
}

TEST_F(EntryColours, ArquivaDadosResults) {
  expectColours(screens::appendDaysDialog,
                "Rio\rS\r" + entrysession::date("1", "1", "1996") + entrysession::kReadings + "N\rN\r",
                {{5, 5, kLightCyan, "first label"}, {25, 20, kLightCyan, "last value"},
                 {37, 4, kGreen, "Data:"}, {44, 7, kGreen, "year"},
                 {37, 10, kWhite, "save question"}, {37, 11, kWhite, "continue question"}});
}

}  // namespace
