// Location names are plain file names of the working directory, on the command line and
// on the screens (tests/entry_screens): nothing is written outside it, and a name too long
// for its backup is refused before any day is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using clitest::runCommand;

// The entries of the session's directory: nothing new appears beside Config.agm (and dias.csv).
int entriesIn(const testsupport::ScriptedSession& session) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(session.dir())) ++count;
  return count;
}
using testsupport::ScriptedSession;

const std::string kCsv = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n1/1/1995,25,20,30,18,8,0,5,10\n";

TEST(LocationName, ANameThatIsNoPlainFileIsRefusedByEveryCommand) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("dias.csv", kCsv);
  const std::string notPlain = ": nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\"\n";
  struct Case {
    const char* typed;
    const char* fileName;
  };
  const Case cases[] = {{"/", "/.agm"},   {"sub/", "sub/.agm"}, {"../x", "../x"},
                        {".agm", ".agm"}, {".", "."},           {"..", ".."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto import = runCommand(session, {"import", c.typed, "dias.csv"});
    EXPECT_EQ(import.exitStatus, 1);
    EXPECT_EQ(import.err, "solanta: " + std::string(c.fileName) + notPlain);
    auto exported = runCommand(session, {"export", c.typed});
    EXPECT_EQ(exported.exitStatus, 1);
    EXPECT_EQ(exported.err, "solanta: " + std::string(c.fileName) + notPlain);
  }
  EXPECT_EQ(entriesIn(session), 2);
}

TEST(LocationName, ANameWithoutRoomForItsBackupIsRefusedBeforeAnyDay) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("dias.csv", kCsv);
  const std::string tooLong(248, 'a');  // 252 bytes with ".agm": its backup would pass 255
  auto refused = runCommand(session, {"import", tooLong, "dias.csv"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err,
            "solanta: " + tooLong + ".agm: nome de localidade longo demais para um arquivo e sua cópia de segurança\n");
  EXPECT_FALSE(session.hasFile(tooLong + ".agm"));

  const std::string longest(243, 'a');  // the longest that is started, replaced and cut
  ASSERT_EQ(runCommand(session, {"import", longest, "dias.csv"}).exitStatus, 0);
  session.writeFile("mais.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n2/1/1995,25,20,30,18,8,0,5,10\n");
  ASSERT_EQ(runCommand(session, {"import", longest, "mais.csv"}).exitStatus, 0);
  auto cut = runCommand(session, {"truncate", longest, "--after", "1/1/1995"});
  EXPECT_EQ(cut.exitStatus, 0) << cut.err;
  EXPECT_TRUE(session.hasFile(longest + ".agm.~1~"));
}

}  // namespace
