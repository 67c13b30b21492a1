// The edit screen in-process, where the file store can be made to fail: a save that fails
// says so on one line, waits for a key and keeps the old Config.agm.
#include "config_screens/config_screens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "records/config_file.h"
#include "store/file_store.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

using store::WriteFault;
using testing_support::readBytes;
using testing_support::writeBytes;
using testsupport::matchesGolden;
using testsupport::screenRow;

namespace {

// There is no leading "3" here: the tests call editSiteConfig directly, without going through the
// main menu.
const std::string kTenValues = "10\r" "0.23\r" "-20.5\r" "335\r" "-51.4\r" "0.25\r" ".5\r" "100\r" "1\r" "1\r";
const std::string kOldFile = "1000 0.2 -0.001 12.5 -47 0.3 0.45 80 1.1 0.9\r\n";

// The screen opens Config.agm by its bare name, so each test works inside its own temporary
// directory.
class EditScreenSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  }
  // The write fault is global to the store, so it is cleared here even when a test stops early or
  // leaves it set. The old directory is restored before the members are destroyed, so the
  // temporary one is no longer current when dir goes.
  void TearDown() override {
    store::setWriteFaultForTesting(WriteFault::None);
    ASSERT_EQ(::chdir(previous), 0);
  }

  testing_support::TempDir dir;
  char previous[4096] = {};
  // Declared before con, which is built on it, and so destroyed after it.
  testsupport::FakeDevice device;
  console::Console con{device};
};

}  // namespace

TEST_F(EditScreenSave, AFailedSaveSaysWhyWaitsAndKeepsTheOldFile) {
  struct Case {
    WriteFault fault;
    const char* message;  // screen row 17
  };
  const Case cases[] = {
      {WriteFault::NoSpace, " ║   Erro ao gravar Config.agm: sem espaço livre no disco"},
      {WriteFault::NoPermission, " ║   Erro ao gravar Config.agm: sem permissäo de escrita"},
      {WriteFault::SyncFailure, " ║   Erro ao gravar Config.agm: erro de entrada/saída"},
  };
  for (const Case& c : cases) {
    writeBytes("Config.agm", kOldFile);
    // The "1" after the ten values is the key that the error message waits for.
    device.type(kTenValues + "1");
    // The fault is in force only around the edit, so neither the old file written above nor the
    // later cases meet it.
    store::setWriteFaultForTesting(c.fault);
    screens::editSiteConfig(con);
    store::setWriteFaultForTesting(WriteFault::None);
    const std::string screen = con.screen().text();
    EXPECT_EQ(readBytes("Config.agm"), kOldFile) << c.message;
    // rfind with position 0 matches only at the start of the row, so this is a prefix test that
    // ignores the blanks and frame on the right.
    EXPECT_EQ(screenRow(screen, 17).rfind(c.message, 0), 0u) << screenRow(screen, 17);
    EXPECT_EQ(screenRow(screen, 19).rfind(" ║   Pressione <Esc> para voltar ", 0), 0u) << screenRow(screen, 19);
    // The screen waited with the key pending, unread, for the menu to discard.
    EXPECT_EQ(device.keysLeft(), 0u);
    EXPECT_EQ(device.screens.back(), screen);
    // Drops the pending "1". Left there, it would be the first key of the next case and turn its
    // first value from 10 into 110.
    con.flushKeyboard();
  }
}

TEST_F(EditScreenSave, TheMessageScreen) {
  writeBytes("Config.agm", kOldFile);
  device.type(kTenValues + "1");
  store::setWriteFaultForTesting(WriteFault::NoSpace);
  screens::editSiteConfig(con);
  EXPECT_TRUE(matchesGolden(con.screen().text(), "config_screens", "edit_save_failed"));
}

// With no old file to keep, a write that breaks off must not leave a partial Config.agm behind.
// Only the start of the message is checked, not the reason.
TEST_F(EditScreenSave, AFailedFirstSaveLeavesNoFile) {
  device.type(kTenValues + "1");
  store::setWriteFaultForTesting(WriteFault::ShortWrite);
  screens::editSiteConfig(con);
  store::setWriteFaultForTesting(WriteFault::None);
  EXPECT_FALSE(::access("Config.agm", F_OK) == 0);
  EXPECT_EQ(screenRow(con.screen().text(), 17).rfind(" ║   Erro ao gravar Config.agm: ", 0), 0u);
}

TEST_F(EditScreenSave, ASuccessfulSaveShowsNothingAndDoesNotWait) {
  writeBytes("Config.agm", kOldFile);
  device.type(kTenValues + "1");
  screens::editSiteConfig(con);
  EXPECT_EQ(device.keysLeft(), 1u);  // the "1" was never looked at
  // Read back through the loader, which shows that the saved line is one the program itself
  // accepts.
  EXPECT_EQ(records::loadSiteConfig().config.latitude, -20.5);
  EXPECT_EQ(con.screen().text().find("Erro"), std::string::npos);
}
