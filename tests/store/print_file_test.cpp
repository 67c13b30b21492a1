// The screen-print key and the print file: whole pages or none; a page that cannot be
// written rings the bell and leaves the screen and the print file as they were; two
// programs printing at once keep every page of both, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "console/console.h"
#include "store/print_file.h"
#include "support/fake_device.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

const std::string kCtrlP = "\x10";

// Prints the screen with the key, as a user would, and returns the keys left unread.
void pressPrint(console::Console& con, testsupport::FakeDevice& device) {
  device.type(kCtrlP + "x");
  EXPECT_EQ(con.readKey(), 'x');
}

// While it lives, no file of this process may grow beyond `limit` bytes (writes past it
// fail with EFBIG instead of killing the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = previous_;
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

class PrintKey : public ::testing::Test {
 protected:
  PrintKey()
      : path(dir.file("solanta-impressao.txt")),
        con(device, [this](std::string_view page) { return store::appendPrintPage(path, page).ok; }) {
    for (int row = 1; row <= 24; ++row) {  // a page of some 1700 bytes
      con.gotoXY(1, row);
      con.write("Relatorio " + std::string(60, static_cast<char>('A' + row)));
    }
  }
  TempDir dir;
  std::string path;
  testsupport::FakeDevice device;
  console::Console con;
};

TEST_F(PrintKey, PagesFollowEachOtherBehindAFormFeedLine) {
  pressPrint(con, device);
  pressPrint(con, device);
  const std::string page = con.screen().text();
  EXPECT_EQ(readBytes(path), page + "\f\n" + page);
  EXPECT_EQ(device.bells, 0);
}

TEST_F(PrintKey, APageThatDoesNotFitIsCutBackAndTheBellRings) {
  pressPrint(con, device);
  const std::string before = readBytes(path);
  const std::string screen = con.screen().text();
  const std::size_t screensShown = device.screens.size();
  {
    FileSizeLimit limit(before.size() + 900);  // room for part of a page only
    pressPrint(con, device);
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(device.bells, 1);
  EXPECT_EQ(con.screen().text(), screen);
  EXPECT_EQ(device.screens.size(), screensShown);  // nothing new was drawn
  pressPrint(con, device);                         // and the next page, with room again, goes whole
  EXPECT_EQ(readBytes(path), before + "\f\n" + screen);
}

TEST_F(PrintKey, AFullDeviceADirectoryAndAPipeWithoutReaderRingTheBell) {
  std::filesystem::create_symlink("/dev/full", path);
  pressPrint(con, device);
  EXPECT_EQ(device.bells, 1);
  EXPECT_TRUE(std::filesystem::is_symlink(path));

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  pressPrint(con, device);
  EXPECT_EQ(device.bells, 2);

  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  pressPrint(con, device);  // does not wait for a reader
  EXPECT_EQ(device.bells, 3);
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST(PrintFile, TwoProgramsPrintingAtOnceKeepEveryPageWhole) {
  testsupport::ScriptedSession session;
  const int pages = 200;
  const std::string keys(pages, '\x10');  // the print key on the main menu, then no more keys
  clitest::StartedCommand first = clitest::startCommand(session, {}, keys, "first");
  clitest::StartedCommand second = clitest::startCommand(session, {}, keys, "second");
  EXPECT_EQ(clitest::finishCommand(first).exitStatus, 3);
  EXPECT_EQ(clitest::finishCommand(second).exitStatus, 3);
  const std::string printed = session.readFile("solanta-impressao.txt");
  int count = 0;
  for (std::size_t from = 0; from <= printed.size(); ++count) {
    std::size_t end = printed.find("\f\n", from);
    if (end == std::string::npos) end = printed.size();
    const std::string page = printed.substr(from, end - from);
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 25) << "page " << count + 1 << " is torn";
    from = end + 2;
  }
  EXPECT_EQ(count, 2 * pages);
}

}  // namespace
