// Special files met by the real program: a pipe or a device named as chart output is written
// into, never replaced; as a station file or Config.agm it is refused and left as it was.
// And a file the user may not write is refused by the import as by the append.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "cli/cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace fs = std::filesystem;

bool isFifo(const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }
bool isCharacterDevice(const fs::path& path) { return fs::is_character_file(path); }

// A device node of the given kind inside the session (root only), else a link to the
// system's: a null device (1, 3) or a full one (1, 7).
fs::path deviceIn(const ScriptedSession& session, const std::string& name, unsigned minor) {
  const fs::path node = session.dir() / name;
  if (::geteuid() == 0 && ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
    int fd = ::open(node.c_str(), O_WRONLY);  // a file system mounted nodev refuses it
    if (fd >= 0) {
      ::close(fd);
      return node;
    }
    fs::remove(node);
  }
  fs::create_symlink(minor == 3 ? "/dev/null" : "/dev/full", node);
  return node;
}

class SpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Rio.agm", testsupport::fixtureStationFile(800));
  }
  ScriptedSession session;
};

TEST_F(SpecialFiles, AChartToAPipeIsWrittenIntoIt) {
  const fs::path fifo = session.dir() / "grafico.svg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::string received;
  std::thread reader([&] { received = testsupport::readWholeFile(fifo); });
  auto result = runCommand(session, {"balance", "Rio", "--method", "pan", "--svg", "grafico.svg"});
  reader.join();
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(received.rfind("<?xml", 0), 0u) << received.substr(0, 40);
  EXPECT_NE(received.find("</svg>"), std::string::npos);
  EXPECT_TRUE(isFifo(fifo));
  EXPECT_EQ(std::distance(fs::directory_iterator(session.dir()), {}), 3);  // nothing beside it
}

TEST_F(SpecialFiles, AChartToADeviceOrALinkToOneGoesIntoTheDevice) {
  const fs::path null = deviceIn(session, "nulo.svg", 3);
  const fs::path full = deviceIn(session, "cheio.svg", 7);
  auto written = runCommand(session, {"balance", "Rio", "--method", "pan", "--svg", "nulo.svg"});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  auto refused = runCommand(session, {"balance", "Rio", "--method", "pan", "--svg", "cheio.svg"});
  EXPECT_EQ(refused.exitStatus, 1);
  // The file starts on 28/12/1994: the balance says which months rest on fewer years.
  EXPECT_EQ(refused.err, "solanta: balanço: meses com menos anos completos que os 4 do período: Jan 3, Fev 3, Mar 2, Abr 2, Mai 2, Jun 2, "
            "Jul 2, Ago 2, Set 2, Out 2, Nov 2, Dez 2\n"
            "solanta: cheio.svg: sem espaço livre no disco\n");
  EXPECT_EQ(refused.out, "");
  for (const fs::path& device : {null, full}) EXPECT_TRUE(isCharacterDevice(device)) << device;
  EXPECT_EQ(std::distance(fs::directory_iterator(session.dir()), {}), 4);
}

TEST_F(SpecialFiles, APipeOrADeviceAsStationFileIsRefusedAndKept) {
  ASSERT_EQ(::mkfifo((session.dir() / "Cano.agm").c_str(), 0644), 0);
  const fs::path device = deviceIn(session, "Nulo.agm", 3);
  session.writeFile("dias.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n1/1/1995,25,20,30,18,8,0,5,10\n");
  for (const char* location : {"Cano", "Nulo"}) {
    auto result = runCommand(session, {"import", location, "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: " + std::string(location) + ".agm: não é um arquivo comum\n");
  }
  // Inicia Arquivo over both: refused on the screen, the special files stay.
  for (const char* location : {"Cano", "Nulo"}) {
    auto run = session.run("13" + std::string(location) + "\r" " " "1\r1\r1995\r25\r20\r30\r18\r8\r0\r5\r10\r" "S\r");
    EXPECT_NE(run.output.find("näo é um arquivo comum"), std::string::npos) << location << run.lastScreen();
  }
  EXPECT_TRUE(isFifo(session.dir() / "Cano.agm"));
  EXPECT_TRUE(isCharacterDevice(device));
  EXPECT_EQ(fs::is_symlink(device), ::geteuid() != 0 || fs::is_symlink(fs::symlink_status(device)));
}

TEST_F(SpecialFiles, APipeAsConfigurationIsNotReplacedBySaving) {
  fs::remove(session.dir() / "Config.agm");
  ASSERT_EQ(::mkfifo((session.dir() / "Config.agm").c_str(), 0644), 0);
  auto run = session.run("3" "10\r" "0.23\r" "-20\r" "335\r" "-51.4\r" "0.25\r" ".5\r" "100\r" "1\r" "1\r" "x");
  EXPECT_NE(run.output.find("Erro ao gravar Config.agm: näo é um arquivo comum"), std::string::npos);
  EXPECT_TRUE(isFifo(session.dir() / "Config.agm"));
}

// As an unprivileged user (root may write anything): the import meets the same refusal as
// the screen append.
TEST_F(SpecialFiles, AnImportRefusesAFileTheUserMayNotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as the user nobody";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv is not installed";
  const fs::path root = session.dir().parent_path();
  fs::permissions(root, fs::perms::all);
  fs::permissions(session.dir(), fs::perms::all);
  const std::string before = session.readFile("Rio.agm");
  fs::permissions(session.dir() / "Rio.agm", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  session.writeFile("dias.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n5/3/1997,25,20,30,18,8,0,5,10\n");
  auto result = clitest::runCommandAs(session, "65534", {"import", "Rio", "dias.csv"});
  if (result.exitStatus == 126 || result.exitStatus == 127) GTEST_SKIP() << "the user nobody cannot run the program here";
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "solanta: Rio.agm: sem permissão de escrita\n");
  EXPECT_EQ(session.readFile("Rio.agm"), before);
  EXPECT_EQ(fs::status(session.dir() / "Rio.agm").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Inicia Arquivo over it, which would replace it whole: refused on the screen the same way.
  auto started = clitest::finishCommand(clitest::startCommand(
      session, {}, "13" "Rio\r" "S\r" "1\r1\r1995\r25\r20\r30\r18\r8\r0\r5\r10\r" "S\r", "cli", "65534"));
  EXPECT_NE(started.out.find("Näo foi possível gravar Rio.agm: sem permissäo de escrita"), std::string::npos)
      << started.out.substr(started.out.size() > 2000 ? started.out.size() - 2000 : 0);
  EXPECT_EQ(session.readFile("Rio.agm"), before);
  EXPECT_FALSE(fs::exists(session.dir() / "Rio.agm.~1~"));  // no backup of a file that cannot be replaced

  // A directory the user may not write: the refusal names it.
  fs::permissions(session.dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  auto fresh = clitest::runCommandAs(session, "65534", {"import", "Nova", "dias.csv"});
  EXPECT_EQ(fresh.exitStatus, 1);
  EXPECT_EQ(fresh.err, "solanta: Nova.agm: sem permissão de escrita (diretório " +
                           fs::canonical(session.dir()).string() + ")\n");
}

}  // namespace
