// "Inicia Arquivo" refuses a location that is no plain file name right after it is typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

// Types a location with a slash into the start dialog and checks the refusal screen and that the
// session directory gained nothing. Entries are counted one level deep, so a new directory counts
// as well.
int entriesIn(const testsupport::ScriptedSession& session) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(session.dir())) ++count;
  return count;
}

TEST(LocationName, InciaArquivoRefusesANameWithASlashRightAfterIt) {
  testsupport::ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  auto run = session.run(
      "13"
      "sub/\r"
      "x");
  const std::string screen = testsupport::screenWith(run, "inválido");
  // Prints at most the last 2200 bytes; the size test keeps the unsigned subtraction from
  // wrapping.
  ASSERT_FALSE(screen.empty()) << run.output.substr(run.output.size() > 2200 ? run.output.size() - 2200 : 0);
  EXPECT_TRUE(testsupport::matchesGolden(screen, "entry_screens", "start_location_not_plain"));
  EXPECT_EQ(entriesIn(session), 1);
}

}  // namespace
