// "Arquiva Dados" on a disk that fails the write: the file keeps its bytes and the user is told.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "console/console.h"
#include "store/file_store.h"
#include "dialog_rows.h"
#include "entry_screens/append_days.h"
#include "entry_session.h"
#include "entry_screens/entry_state.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

namespace {

// Runs the append dialog in process on a real Rio.agm in a scratch directory while something goes
// wrong: a pretended write fault, a configuration that disappears, a day stored by another writer
// or a lock held elsewhere. Keys come from a scripted device, and its two subclasses act just
// before a chosen key is handed over, after the dialog has found the expected date but before it
// saves. The tests then compare the file's bytes and the message rows.
class AppendFault : public ::testing::Test {
 protected:
  // The file names are relative, so the whole process moves into the scratch directory. getcwd
  // returns its buffer on success and null on failure, hence the comparison with previous_.
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    testing_support::writeBytes("Config.agm", std::string(entrysession::kConfig));
  }
  // The fault is set through a free function and would outlast the fixture, so it is cleared here.
  // The directory is left before dir_ is destroyed, as members go after TearDown.
  void TearDown() override {
    store::setWriteFaultForTesting(store::WriteFault::None);
    ASSERT_EQ(::chdir(previous_), 0);
  }

  testing_support::TempDir dir_;
  char previous_[4096] = {};
};

TEST_F(AppendFault, AFullDiskLeavesTheFileAsItWas) {
  const std::string before =
      entrysession::storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9950000000E+03");
  testing_support::writeBytes("Rio.agm", before);
  // Rio.agm is written once, ahead of the loop, so damage done in one pass would show in the next
  // ones too.
  for (store::WriteFault fault : {store::WriteFault::NoSpace, store::WriteFault::ShortWrite,
                                    store::WriteFault::SyncFailure}) {
    store::setWriteFaultForTesting(fault);
    testsupport::FakeDevice device("Rio\rS\r" + entrysession::date("1", "1", "1996") + entrysession::kReadings +
                                   "S\rS\r" + "x");
    console::Console con(device);
    screens::EntryState state;
    screens::appendDaysDialog(con, state);
    EXPECT_EQ(device.keysLeft(), 0u);  // the dialog ended after the key that dismissed the message
    EXPECT_EQ(testing_support::readBytes("Rio.agm"), before);
    const std::string screen = con.screen().text();
    // rfind with position 0 matches only at the start of the row, which leaves the reason after
    // the colon open.
    EXPECT_EQ(testsupport::screenRow(screen, 10).rfind(" ║ Näo foi possível gravar Rio.agm: ", 0), 0u) << screen;
    EXPECT_EQ(testsupport::screenRow(screen, 12), dialogrows::framed(" Pressione <Esc> para voltar ao menu"));
  }
}

// A device on which Config.agm goes missing while the readings are typed.
class ConfigVanishes : public testsupport::FakeDevice {
 public:
  using FakeDevice::FakeDevice;
  int readKey(const console::Screen& screen) override {
    // Location and confirmation take 6 keys and the date 9; with 2, 5, Enter and 2 that makes 19,
    // so the file goes just before the 0 of the wet reading 20.
    if (++keysRead_ == kAfterLocationAndDate) ::unlink("Config.agm");
    return FakeDevice::readKey(screen);
  }

 private:
  static constexpr int kAfterLocationAndDate = 20;  // "Rio\rS\r" and "1\r1\r1996\r" read: inside the readings
  int keysRead_ = 0;
};

TEST_F(AppendFault, TheConfigurationIsCheckedAgainForTheDay) {
  const std::string before =
      entrysession::storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9950000000E+03");
  testing_support::writeBytes("Rio.agm", before);
  ConfigVanishes device("Rio\rS\r" + entrysession::date("1", "1", "1996") + entrysession::kReadings + "S\rS\r");
  console::Console con(device);
  screens::EntryState state;
  screens::appendDaysDialog(con, state);
  EXPECT_EQ(testing_support::readBytes("Rio.agm"), before);
  EXPECT_EQ(testsupport::screenRow(con.screen().text(), 19),
            dialogrows::framed(" Configuraçäo Config.agm inexistente pressione <Esc> para voltar!"));
}

}  // namespace

namespace {

// A device on which another writer acts on Rio.agm while the readings are typed.
class AnotherWriter : public testsupport::FakeDevice {
 public:
  AnotherWriter(std::string keys, std::function<void()> act) : FakeDevice(keys), act_(std::move(act)) {}
  int readKey(const console::Screen& screen) override {
    // keysRead_ only grows, so the equality runs act_ once; >= would repeat it at each later key.
    if (++keysRead_ == kInsideTheReadings) act_();
    return FakeDevice::readKey(screen);
  }

 private:
  static constexpr int kInsideTheReadings = 20;
  std::function<void()> act_;
  int keysRead_ = 0;
};

const std::string kLast = entrysession::storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9950000000E+03");
// The same day the scripts type, 1/1/1996: once it is stored, the file expects 2/1/1996.
const std::string kOther = entrysession::storedLine(" 1.0000000000E+00", " 1.0000000000E+00", " 1.9960000000E+03");

TEST_F(AppendFault, ADayStoredMeanwhileByAnotherWriterIsNotStoredTwice) {
  testing_support::writeBytes("Rio.agm", kLast);
  AnotherWriter device("Rio\rS\r" + entrysession::date("1", "1", "1996") + entrysession::kReadings + "S\rS\r" + "x",
                       [] { testing_support::writeBytes("Rio.agm", kLast + kOther); });
  console::Console con(device);
  screens::EntryState state;
  screens::appendDaysDialog(con, state);
  EXPECT_EQ(testing_support::readBytes("Rio.agm"), kLast + kOther);
  // The date message with the date the file expects now.
  const std::string screen = device.screens.back();
  EXPECT_NE(screen.find("Data inválida pressione <Esc> para votar!"), std::string::npos) << screen;
  // The space after the 2 keeps days 20 to 29 from matching.
  EXPECT_NE(testsupport::screenRow(screen, 14).find("dia 2 "), std::string::npos) << screen;
  EXPECT_NE(testsupport::screenRow(screen, 16).find("ano 1996"), std::string::npos) << screen;
}

TEST_F(AppendFault, AFileKeptBusyByAnotherWriterIsRefusedAfterTheWait) {
  testing_support::writeBytes("Rio.agm", kLast);
  store::setLockWaitForTesting(std::chrono::milliseconds(50));
  // Declared outside the lambda so that the lock lasts until the test ends; a local one would be
  // released before the dialog tries to save.
  std::unique_ptr<store::StationLock> held;
  AnotherWriter device("Rio\rS\r" + entrysession::date("1", "1", "1996") + entrysession::kReadings + "S\rS\r" + "x",
                       [&] { held = std::make_unique<store::StationLock>("Rio.agm"); });
  console::Console con(device);
  screens::EntryState state;
  screens::appendDaysDialog(con, state);
  // TearDown clears only the write fault, so the wait is reset here, or it would carry over into
  // later tests.
  store::setLockWaitForTesting(std::chrono::milliseconds(0));
  EXPECT_EQ(testing_support::readBytes("Rio.agm"), kLast);
  const std::string screen = con.screen().text();
  EXPECT_EQ(testsupport::screenRow(screen, 10),
            dialogrows::framed(" Näo foi possível gravar Rio.agm: em uso por outro programa; tente de novo"))
      << screen;
}

}  // namespace
