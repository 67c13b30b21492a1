// The opening dialog, run in process on the fake device in a scratch directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>

#include "console/console.h"
#include "entry_screens/dialog_rows.h"
#include "kit/open_station_dialog.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

namespace {

using dialogrows::framed;
using kit::QuestionWording;

class OpenStationFileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous_), 0); }

  // Runs the dialog on `keys`; true when it gave a file name (kept in fileName_), and the
  // screen as it stands at the end.
  bool run(const std::string& keys, QuestionWording wording = QuestionWording::accented) {
    testsupport::FakeDevice device(keys);
    console::Console con(device);
    std::optional<records::StationName> station = kit::openStationFileDialog(con, wording);
    fileName_.reset();
    if (station) fileName_ = station->shown();
    screen_ = con.screen().text();
    return fileName_.has_value();
  }
  std::string row(int r) const { return testsupport::screenRow(screen_, r); }

  testing_support::TempDir dir_;
  std::optional<std::string> fileName_;
  std::string screen_;
  char previous_[4096] = {};
};

TEST_F(OpenStationFileDialog, ConfirmedExistingFileProceeds) {
  testing_support::writeBytes("Rio.agm", "");
  EXPECT_TRUE(run("Rio\rs\r"));
  EXPECT_EQ(fileName_, "Rio.agm");
  // The dialog's lines stand on work-window rows 1, 3, 5, 7 and 9 (screen rows 4 to 12).
  EXPECT_EQ(row(4), framed(" A localidade deve estar necessarimente já cadastrada."));
  EXPECT_EQ(row(6), framed(" Localidade dos dados --> Rio"));
  EXPECT_EQ(row(8), framed(" O nome do arquivo é: Rio.agm"));
  EXPECT_EQ(row(10), framed(" Tem certeza que este arquivo já foi iniciado?"));
  EXPECT_EQ(row(12), framed(" Digite (S) - para continuar ou (N) - para voltar --> s"));
}

TEST_F(OpenStationFileDialog, WaterBalanceSpellsTheQuestionWithoutAccent) {
  testing_support::writeBytes("Rio.agm", "");
  EXPECT_TRUE(run("Rio\r\r", QuestionWording::waterBalance));
  EXPECT_EQ(row(10), framed(" Tem certeza que este arquivo ja foi iniciado?"));
}

TEST_F(OpenStationFileDialog, AnswersThatEndOrGoOn) {
  testing_support::writeBytes("Rio.agm", "");
  EXPECT_TRUE(run("Rio\rsim\r"));
  EXPECT_TRUE(run("Rio\r\r"));  // an empty answer goes on
  EXPECT_FALSE(run("Rio\rn\r"));
  EXPECT_FALSE(run(std::string("Rio\rN\xc6o\r")));
  EXPECT_FALSE(run("\r"));  // an empty location ends at once
}

TEST_F(OpenStationFileDialog, MissingFileShowsItsScreen) {
  EXPECT_FALSE(run("Lago\rS\rx"));
  EXPECT_EQ(row(10), framed(std::string(17, ' ') + "Arquivo inexistente ! Tente novamente..."));
  EXPECT_EQ(row(12), framed(std::string(19, ' ') + "Pressione <Esc> para voltar ao menu"));
}

TEST_F(OpenStationFileDialog, ANameWithItsOwnExtensionIsLookedUpAsTyped) {
  testing_support::writeBytes("dados.txt", "");
  EXPECT_TRUE(run("dados.txt\rS\r"));
  EXPECT_EQ(fileName_, "dados.txt");
}

}  // namespace
