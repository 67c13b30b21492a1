// A Config.agm with fewer than ten numbers (empty, a lone line end, a Ctrl-Z first) is
// damaged for every computation: the import, the entry dialogs and the view screen say so.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_run.h"
#include "support/scripted_session.h"

using testsupport::ScriptedSession;

namespace {

const std::string kEmptyConfigs[] = {"", "\r\n", "\x1a  1.0E+01  2.3E-01 -2.05E+01  3.35E+02 -5.14E+01  0.25 0.5 100 1 1\r\n"};

TEST(EmptyConfiguration, NoComputationTakesIt) {
  for (const std::string& config : kEmptyConfigs) {
    SCOPED_TRACE(testing::PrintToString(config));
    ScriptedSession session;
    session.writeFile("Config.agm", config);
    session.writeFile("dias.csv", "data,seco,umido,max,min,ins,chuva,eca,vento\n1/1/1995,25,20,30,18,8,0,5,10\n");
    auto imported = clitest::runCommand(session, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(imported.exitStatus, 1);
    EXPECT_EQ(imported.err, "solanta: Config.agm: menos de dez números (há 0)\n");
    EXPECT_FALSE(session.hasFile("Rio.agm"));

    // Inicia Arquivo refuses before any day; the view screen names the reason.
    auto started = session.run("13" "Rio\r" " " "x");
    EXPECT_NE(started.output.find("Configuraçäo Config.agm danificada pressione <Esc> para voltar!"), std::string::npos);
    EXPECT_FALSE(session.hasFile("Rio.agm"));
    auto viewed = session.run("2");
    EXPECT_NE(viewed.lastScreen().find("Arquivo Config.agm inexistente ou danificado!"), std::string::npos);
    EXPECT_NE(viewed.lastScreen().find("Config.agm: menos de dez números (há 0)"), std::string::npos)
        << viewed.lastScreen();
  }
}

}  // namespace
