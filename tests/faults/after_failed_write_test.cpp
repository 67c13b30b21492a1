// After a write fails, the program goes on: later screens draw, later writes of the same
// file succeed, and the files stay whole (no half line, no leftover temporary file).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "console/console.h"
#include "records/config_file.h"
#include "store/file_store.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "app/session_state.h"
#include "support/fake_device.h"
#include "support/station_fixture.h"
#include "support/temp_dir.h"

namespace {

using store::WriteFault;
using testing_support::readBytes;
using testing_support::writeBytes;

// The edit screen from the main menu: ten values, then a key for a message, if any.
std::string editKeys(const std::string& latitude) {
  return "3" "10\r" "0.23\r" + latitude + "\r" "335\r" "-51.4\r" "0.25\r" ".5\r" "100\r" "1\r" "1\r" "x";
}

class AfterFailedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    writeBytes("Fazenda.agm", testsupport::fixtureStationFile(5));
    writeBytes("Config.agm", testsupport::fixtureConfigFile());
  }
  void TearDown() override {
    store::setWriteFaultForTesting(WriteFault::None);
    ASSERT_EQ(::chdir(previous), 0);
  }

  // Runs the main menu on the keys until they run out, with the session's state kept.
  void session(const std::string& keys) {
    firstScreen = device.screens.size();
    device.type(keys);
    try {
      app::runMainMenu(con, state);
    } catch (const console::InputExhausted&) {
    }
  }
  // True when a screen of the last session showed the text.
  bool shown(const std::string& text) const {
    return std::any_of(device.screens.begin() + static_cast<long>(firstScreen), device.screens.end(),
                       [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  testing_support::TempDir dir;
  char previous[4096] = {};
  testsupport::FakeDevice device;
  console::Console con{device};
  app::SessionState state;
  std::size_t firstScreen = 0;
};

TEST_F(AfterFailedWrite, ConfigSaveWorksAgainAndScreensStillDraw) {
  const WriteFault faults[] = {WriteFault::NoSpace, WriteFault::NoPermission, WriteFault::ShortWrite,
                               WriteFault::SyncFailure};
  for (WriteFault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    const std::string before = readBytes("Config.agm");
    store::setWriteFaultForTesting(fault);
    session(editKeys("-7.5"));
    store::setWriteFaultForTesting(WriteFault::None);
    EXPECT_EQ(readBytes("Config.agm"), before);
    EXPECT_TRUE(shown("Erro ao gravar Config.agm"));

    // The same session goes on: the view screen draws the old values, a new save works.
    session("2");
    EXPECT_TRUE(shown("Latitude")) << device.screens.back();
    session(editKeys("-8.25"));
    records::SiteConfigLoad load = records::loadSiteConfig();
    ASSERT_EQ(load.status, records::FileStatus::Ok);
    EXPECT_EQ(load.config.latitude, -8.25);
    EXPECT_EQ(readBytes("Config.agm").size(), records::kConfigLineWidth + 2);
    session("2");
    EXPECT_TRUE(shown("-8.25")) << device.screens.back();
    EXPECT_EQ(names(), (std::vector<std::string>{"Config.agm", "Fazenda.agm"}));
  }
}

TEST_F(AfterFailedWrite, AppendWorksAgainAndTheFileStaysWhole) {
  // The fixture holds 28/12/1994 to 1/1/1995.
  int day = 2, month = 1, year = 1995;
  const WriteFault faults[] = {WriteFault::NoSpace, WriteFault::ShortWrite, WriteFault::SyncFailure,
                               WriteFault::NoPermission};
  for (WriteFault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    records::DailyRecord next{};
    next.day = day;
    next.month = month;
    next.year = year;
    next.dryBulbTemp = 24;
    const std::string before = readBytes("Fazenda.agm");
    store::setWriteFaultForTesting(fault);
    EXPECT_EQ(records::appendStationDay("Fazenda.agm", next).outcome, records::DayStored::failed);
    store::setWriteFaultForTesting(WriteFault::None);
    EXPECT_EQ(readBytes("Fazenda.agm"), before);

    ASSERT_EQ(records::appendStationDay("Fazenda.agm", next).outcome, records::DayStored::stored);
    EXPECT_EQ(testsupport::stationFileProblem(readBytes("Fazenda.agm")), "");
    testsupport::nextDay(day, month, year);
  }
}

}  // namespace
